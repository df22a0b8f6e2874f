// Whole tasks on a real WordPress (scripts/wordpress-site): the window, the embedded browser,
// the members through the REST route and the block editor, offscreen. One site serves every
// test of this program.
#include "FakeMessageBoxes.h"
#include "PublishedGrid.h"
#include "SavedPicture.h"
#include "UserAtThePage.h"
#include "WaitUntil.h"
#include "WordPressSite.h"
#include "WordPressWindowTest.h"
#include "app/FormMain.h"
#include "app/PictureSaver.h"
#include "task/TaskController.h"
#include "browser/WebEngineBrowser.h"
#include "generate/GbkEncoder.h"
#include "generate/HtmlEscape.h"
#include "publish/BlogEntryFiller.h"
#include "publish/EntryText.h"
#include "sites/BlockEditor.h"
#include "sites/ReadingStatus.h"
#include "sites/SiteProfileFile.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

constexpr int kTaskTimeoutMs = WordPressWindowTest::kTaskTimeoutMs;
// One site for every test of the program.
testing::Environment* const kSite = testing::AddGlobalTestEnvironment(new WordPressSiteEnvironment);

class WordPressEndToEndTest : public WordPressWindowTest
{
protected:
    static const WordPressSite& site() { return WordPressSiteEnvironment::site(); }

    void SetUp() override
    {
        ASSERT_TRUE(site().started()) << site().output().toStdString();
        openWindow(site().base());
    }

    // Publishes the post the editor holds, as its user would with the editor's Publish button;
    // returns the post's address, or nothing when it was not published.
    QString publish()
    {
        evaluate("(function (editor) {"
                 "  window.nameartPublished = '';"
                 "  editor.editPost({status: 'publish'});"
                 "  editor.savePost().then(function () {"
                 "    var post = wp.data.select('core/editor').getCurrentPost();"
                 "    window.nameartPublished = post.status === 'publish' ? post.link : 'draft';"
                 "  }, function (e) { window.nameartPublished = 'failed: ' + e.message; });"
                 "  return true;"
                 "})(wp.data.dispatch('core/editor'))");
        QString link;
        waitUntil([&] { return !(link = evaluate("window.nameartPublished")).isEmpty(); }, 60000);
        return link.startsWith(site().base()) ? link : QString();
    }
};

// The administrator's task in both modes: the editor holds the title and exactly one Custom
// HTML block whose content is the page file's text, read back whole from the editor itself.
// The filled editor is the user's after the task: should it ask before the second task leaves
// it, the user answers "leave".
TEST_F(WordPressEndToEndTest, FillsTheBlockEditorWithThePageInBothModes)
{
    const DialogCloser user(DialogCloser::Answer::Accept);
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "friend table" : "name art");
        form->Option1->setChecked(table);
        generatedEntry.clear();
        ASSERT_EQ(runTask(site().admin()), QString::fromUtf8(TaskController::kDonePrompt));
        ASSERT_FALSE(generatedEntry.isEmpty());
        EXPECT_TRUE(form->WebMain->LocationURL().contains("/wp-admin/post-new.php"));
        EXPECT_EQ(evaluate(BlockEditor::contentScript()),
                  BlockEditor::blockContent(generatedEntry));
        EXPECT_EQ(evaluate(BlockEditor::titleScript()), QString::fromUtf8(kEntryTitle));
        EXPECT_EQ(evaluate("wp.data.select('core/block-editor').getBlocks().length"), "1");
        EXPECT_EQ(evaluate(BlockEditor::welcomeGuideScript()), "false");
        // The block shows the art, not its source, and is not left selected.
        // It switches once the task has ended.
        EXPECT_TRUE(waitUntil([this] { return evaluate(BlockEditor::previewStateScript()) != ""; },
                              BlockEditor::kPreviewBoundMs + 10000));
        EXPECT_EQ(evaluate(BlockEditor::previewStateScript()), "true");
        EXPECT_EQ(evaluate("wp.data.select('core/block-editor').getSelectedBlockClientId()"), "");
        // Nothing is saved by the tool, not even by the editor's autosave.
        EXPECT_EQ(evaluate("wp.data.select('core/editor').isPostAutosavingLocked()"), "true");
        EXPECT_FALSE(QFile::exists(form->task().pageFilePath()));
        expectIdle();
    }
}

// Every member of the site's three pages is a cell of the table, each name decoded once and
// escaped once for the page.
TEST_F(WordPressEndToEndTest, ReadsEveryMemberAcrossThreePagesWithNamesDecoded)
{
    ASSERT_TRUE(form->chooseFriendSource("members"));
    form->Option1->setChecked(true);
    ASSERT_EQ(runTask(site().admin()), QString::fromUtf8(TaskController::kDonePrompt));
    const int users = site().members() + 3; // with the administrator, the author and the editor
    EXPECT_GT(users, 200);
    EXPECT_EQ(generatedEntry.count("<img "), users);
    // Each links to the member's own page on the site.
    EXPECT_EQ(generatedEntry.count("<a href='" + site().base() + "/?author="), users);

    QFile list(site().folder() + "/members.tsv");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    int found = 0, names = 0;
    for (const QByteArray& line : list.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 3 || fields[2].contains('<'))
            continue; // WordPress strips what looks like a tag from a display name
        ++names;
        // As the page file holds it: escaped, and what GBK lacks as character references.
        GbkEncoder& gbk = GbkEncoder::forThisThread();
        const QString alt =
            QString::fromStdString(gbk.decode(gbk.encode(htmlEscape(fields[2].toStdString()))));
        found += generatedEntry.contains("alt='姓名: " + alt + "'");
    }
    EXPECT_GT(names, 200);
    EXPECT_EQ(found, names);
    EXPECT_FALSE(generatedEntry.contains("&amp;amp;"));
    EXPECT_FALSE(generatedEntry.contains("&#039;"));

    // The picture of the page: every avatar fetched from the site in the task's session.
    const std::optional<PictureMaker::Result> saved =
        savePicture(*form, folder.filePath("page.png"));
    ASSERT_TRUE(saved);
    ASSERT_TRUE(saved->saved) << saved->error.toStdString();
    EXPECT_EQ(saved->avatars, users);
    EXPECT_EQ(saved->failedAvatars, 0);
    EXPECT_EQ(saved->greyCells, 0);
}

// The entry as readers see it once the administrator has published it, at a desktop's width
// and at a phone's, under the site's default theme: the grid whole (PublishedGrid).
TEST_F(WordPressEndToEndTest, ThePublishedPostShowsItsGridWholeOnADesktopAndOnAPhone)
{
    form->TextName->setText(QStringLiteral("朋友们好"));
    const GridShape shapes[] = {
        {"name art", false, 16, 30, 30},
        {"friend table", true, 10, 30, 30}, // the cell size, as in name art
    };
    for (const GridShape& shape : shapes) {
        SCOPED_TRACE(shape.mode);
        form->Option1->setChecked(shape.table);
        ASSERT_EQ(runTask(site().admin()), QString::fromUtf8(TaskController::kDonePrompt));
        const QString link = publish();
        ASSERT_FALSE(link.isEmpty());
        for (const int width : {1280, 390})
            EXPECT_EQ(publishedGridFaults(link, width, shape, generatedEntry.count("<img ")), "")
                << width;
    }
}

// Task after task in one window, the session of the last one still open: each login page gets
// the password with the form (the page's own script, which empties or disables the password
// field, cannot come between the fill and the submission).
TEST_F(WordPressEndToEndTest, ASecondAndAThirdTaskInOneWindowLogInAsTheFirst)
{
    for (int task = 1; task <= 3; ++task) {
        SCOPED_TRACE(task);
        form->Option1->setChecked(task == 2);
        ASSERT_EQ(runTask(site().admin()), QString::fromUtf8(TaskController::kDonePrompt));
        EXPECT_EQ(form->task().flags().nLoginTries, 1) << "one login, accepted";
        expectIdle();
    }
}

TEST_F(WordPressEndToEndTest, AWrongPasswordEndsAtOnceWithTheSitesMessage)
{
    const QString message = runTask({site().admin().user, "not-the-password"});
    EXPECT_EQ(message, evaluate("document.querySelector('#login_error').innerText").simplified());
    EXPECT_TRUE(message.contains(site().admin().user)) << message.toStdString();
    EXPECT_EQ(form->task().flags().nLoginTries, 1);
    EXPECT_TRUE(form->WebMain->LocationURL().contains("wp-login.php"));
    expectIdle();
}

// The login opens the editor while the members are read: a reading that fails leaves it empty.
TEST_F(WordPressEndToEndTest, AnAuthorIsToldItCannotListTheMembers)
{
    EXPECT_EQ(runTask(site().author()), ReadingStatus::membersNotListable(site().author().user));
    EXPECT_FALSE(QFile::exists(form->task().pageFilePath()));
    expectIdle();
    ASSERT_TRUE(waitUntil([this] { return !form->WebMain->Busy(); }, kTaskTimeoutMs));
    EXPECT_TRUE(form->WebMain->LocationURL().contains("post-new.php"));
    const QString held =
        "(function () {"
        "  try {"
        "    var editor = wp.data.select('core/editor');"
        "    return editor.__unstableIsEditorReady() ? editor.getEditedPostContent()"
        "        + '|' + editor.getEditedPostAttribute('title') : 'not ready';"
        "  } catch (e) { return 'not ready'; }"
        "})()";
    QString content;
    EXPECT_TRUE(
        waitUntil([&] { return (content = evaluate(held)) != "not ready"; }, kTaskTimeoutMs));
    EXPECT_EQ(content, "|");
}

// The guests' links in the page's order.
QStringList guestLinks(const QString& entry)
{
    static const QRegularExpression link("<a href='([^']*)'target=_blank rel='nofollow ugc'");
    QStringList links;
    for (const QRegularExpressionMatch& match : link.globalMatch(entry))
        links << match.captured(1);
    return links;
}

// The site's community as friends, in both modes: under all every member and every commenter
// once, the guests in the order the site's own count gives, each linked to their web address
// when it is http or https and otherwise to their latest comment; no e-mail address anywhere.
TEST_F(WordPressEndToEndTest, TheCommentersAreFriendsOncePersonInOrder)
{
    QList<QStringList> commenters = site().commenterRows();
    ASSERT_EQ(commenters.size(), site().commenters());
    // The file orders equal counts by the first comment's id. WordPress's own first comment
    // (id 1) carries the date the site was installed, after every comment seeded since: by
    // date, which is what counts, its author comes last among those of as many comments.
    const auto wordPressOwn =
        std::find_if(commenters.begin(), commenters.end(),
                     [](const QStringList& row) { return row.value(1) == "1"; });
    if (wordPressOwn != commenters.end()) {
        const QStringList row = *wordPressOwn;
        commenters.erase(wordPressOwn);
        const auto after =
            std::find_if(commenters.begin(), commenters.end(), [&](const QStringList& other) {
                return other.value(0).toInt() < row.value(0).toInt();
            });
        commenters.insert(after, row);
    }
    ASSERT_GT(commenters.size(), 100);
    const int users = site().members() + 3;
    for (const char* source : {"all", "commenters"})
        for (const bool table : {true, false}) {
            SCOPED_TRACE(std::string(source) + (table ? ", friend table" : ", name art"));
            ASSERT_TRUE(form->chooseFriendSource(source));
            form->Option1->setChecked(table);
            generatedEntry.clear();
            ASSERT_EQ(runTask(site().admin()), QString::fromUtf8(TaskController::kDonePrompt));
            for (const char* address : {"hostile.test", "example.test", "guests.test"})
                EXPECT_FALSE(generatedEntry.contains(address, Qt::CaseInsensitive)) << address;
            EXPECT_FALSE(generatedEntry.contains("javascript:", Qt::CaseInsensitive));
            EXPECT_FALSE(generatedEntry.contains("href='data:"));
            EXPECT_FALSE(generatedEntry.contains("href='ftp:"));
            expectIdle();
            if (!table)
                continue;
            const int cells = int(generatedEntry.count("<img "));
            if (QString(source) == "all")
                EXPECT_EQ(cells, users + commenters.size());
            else
                EXPECT_TRUE(cells > commenters.size() && cells < users + commenters.size());
            const QStringList links = guestLinks(generatedEntry);
            ASSERT_EQ(links.size(), commenters.size());
            for (qsizetype k = 0; k < links.size(); ++k) {
                const QString url = commenters[k].value(4).trimmed();
                const bool web = url.startsWith("http://", Qt::CaseInsensitive) ||
                                 url.startsWith("https://", Qt::CaseInsensitive);
                if (web)
                    EXPECT_EQ(links[k], QString::fromStdString(htmlEscape(url.toStdString()))) << k;
                else
                    EXPECT_TRUE(links[k].endsWith("#comment-" + commenters[k].value(2)))
                        << k << ": " << links[k].toStdString();
            }
        }
}

// A plugin that closes the comments' route: a task that needs the commenters ends within
// seconds naming the route and the site's reason; the members alone are still read.
TEST_F(WordPressEndToEndTest, AClosedCommentsRouteEndsTheTaskWithTheSitesReason)
{
    const WordPressSite closed({"--comments-refusal", "403"});
    ASSERT_TRUE(closed.started()) << closed.output().toStdString();
    form->TxtSite->setText(closed.base());
    for (const char* source : {"all", "commenters"}) {
        SCOPED_TRACE(source);
        ASSERT_TRUE(form->chooseFriendSource(source));
        QElapsedTimer clock;
        clock.start();
        const QString message = runTask(closed.admin());
        EXPECT_TRUE(message.startsWith("无法读取评论：服务器返回 HTTP 403，网站说："))
            << message.toStdString();
        EXPECT_TRUE(message.contains("rest_route=/wp/v2/comments")) << message.toStdString();
        EXPECT_FALSE(QFile::exists(form->task().pageFilePath()));
        expectIdle();
        EXPECT_LT(clock.elapsed(), 30000);
    }
    ASSERT_TRUE(form->chooseFriendSource("members"));
    EXPECT_EQ(runTask(closed.admin()), QString::fromUtf8(TaskController::kDonePrompt));
}

} // namespace
