// Whole tasks on WordPress blogs as people run them (scripts/wordpress-site with real plugins):
// the classic editor, a sign-in that needs the user, an editor's account, a blog in a
// sub-folder. Each test starts the site it needs.
#include "FakeMessageBoxes.h"
#include "PublishedGrid.h"
#include "UserAtThePage.h"
#include "WaitUntil.h"
#include "WordPressSite.h"
#include "WordPressWindowTest.h"
#include "app/FormMain.h"
#include "task/TaskController.h"
#include "automation/SiteEndpoints.h"
#include "automation/TaskStatus.h"
#include "browser/Browser.h"
#include "browser/WebEngineBrowser.h"
#include "publish/BlogEntryFiller.h"
#include "publish/EntryText.h"
#include "sites/BlockEditor.h"
#include "sites/ClassicEntry.h"
#include "sites/ReadingStatus.h"
#include "sites/SiteProfileFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>

namespace {

constexpr int kTaskTimeoutMs = WordPressWindowTest::kTaskTimeoutMs;

class WordPressBlogsTest : public WordPressWindowTest
{
protected:
    void openWindow(const WordPressSite& site)
    {
        ASSERT_TRUE(site.started()) << site.output().toStdString();
        WordPressWindowTest::openWindow(site.base());
    }

    // Whether the script's answer in the page shown comes to be true, once no page loads.
    bool waitForPage(const QString& script, int timeoutMs = 60000)
    {
        return waitUntil(
            [&] { return !form->WebMain->Busy() && evaluate(script) == QLatin1String("true"); },
            timeoutMs);
    }
};

// --- the classic editor -----------------------------------------------------------------------

class ClassicBlogTest : public WordPressBlogsTest
{
protected:
    // What the classic editor's text area holds.
    QString textArea() { return evaluate("document.getElementById('content').value"); }

    // The user switches the editor to Visual, waits for it, and back to Text.
    bool visualAndBack()
    {
        evaluate("switchEditors.go('content', 'tmce'), true");
        if (!waitForPage("document.getElementById('wp-content-wrap').classList.contains("
                         "'tmce-active') && !!tinymce.get('content') && "
                         "!tinymce.get('content').isHidden()"))
            return false;
        evaluate("switchEditors.go('content', 'html'), true");
        return waitForPage("document.getElementById('wp-content-wrap').classList.contains("
                           "'html-active')");
    }

    // Publishes the post as its user would with the Publish button; the post's address, or
    // nothing when it was not published.
    QString publish()
    {
        const QString id = evaluate("document.getElementById('post_ID').value");
        evaluate("document.getElementById('publish').click(), true");
        if (!waitForPage("location.href.indexOf('post.php?post=" + id +
                         "') >= 0 && !!document.getElementById('message')"))
            return {};
        return base + "/?p=" + id;
    }
};

// The blog's new posts open in the classic editor: the task finds it, puts the page into its
// Text view, written for WordPress's paragraph filter, and ends with the closing message. The
// post published as it is, and after the user switched to Visual and back, shows its grid whole
// at a desktop's and at a phone's width. The block editor's task on the same site is timed
// for comparison.
TEST_F(ClassicBlogTest, FillsTheTextViewAndThePublishedGridIsWhole)
{
    const DialogCloser user(DialogCloser::Answer::Accept);
    const WordPressSite site({"--plugin", "classic-editor"});
    openWindow(site);
    form->TextName->setText(QStringLiteral("朋友们好"));
    const GridShape shapes[] = {
        {"name art", false, 16, 30, 30},
        {"friend table", true, 10, 30, 30},
    };
    for (const GridShape& shape : shapes) {
        SCOPED_TRACE(shape.mode);
        form->Option1->setChecked(shape.table);
        for (const bool switched : {false, true}) {
            SCOPED_TRACE(switched ? "after Visual and back" : "as filled");
            QElapsedTimer clock;
            clock.start();
            ASSERT_EQ(runTask(site.admin()), QString::fromUtf8(TaskController::kDonePrompt));
            std::cout << "classic editor, " << shape.mode << ": task " << clock.elapsed()
                      << " ms\n";
            ASSERT_FALSE(generatedEntry.isEmpty());
            EXPECT_EQ(textArea(),
                      QString::fromStdString(classicEntry(generatedEntry.toStdString())));
            EXPECT_EQ(evaluate("document.getElementById('title').value"),
                      QString::fromUtf8(kEntryTitle));
            EXPECT_EQ(evaluate("document.getElementById('wp-content-wrap').classList.contains("
                               "'html-active')"),
                      "true");
            EXPECT_FALSE(QFile::exists(form->task().pageFilePath()));
            expectIdle();
            if (switched) {
                ASSERT_TRUE(visualAndBack());
            }
            const QString link = publish();
            ASSERT_FALSE(link.isEmpty());
            for (const int width : {1280, 390})
                EXPECT_EQ(publishedGridFaults(link, width, shape, generatedEntry.count("<img ")),
                          "")
                    << width;
        }
    }
}

} // namespace

namespace {

// --- a sign-in that needs the user ------------------------------------------------------------

// The code the site last mailed, as its user reads it.
QString mailedCode(const WordPressSite& site)
{
    const QStringList mail = site.mail();
    static const QRegularExpression code(R"(\b(\d{6,8})\b)");
    return mail.isEmpty() ? QString() : code.match(mail.last()).captured(1);
}

QString statusText(FormMain& form)
{
    return form.LbStatus->text();
}

// Two Factor's e-mail codes on for the administrator: the task hands the "Verification Code"
// page over; the user reads the code from their mail and types it into the page; the task goes
// on by itself and fills the editor. The password went once, and only the password is kept.
TEST_F(WordPressBlogsTest, TheUserTypesTheMailedCodeAndTheTaskGoesOn)
{
    const WordPressSite site({"--two-factor", "admin"});
    openWindow(site);
    startTask(site.admin());
    ASSERT_TRUE(
        waitUntil([this] { return statusText(*form) == TaskStatus::finishSigningIn(); }, 60000))
        << statusText(*form).toStdString();
    EXPECT_FALSE(form->WebMain->silent());
    EXPECT_EQ(evaluate("!!document.getElementById('authcode')"), "true");
    const QString code = mailedCode(site);
    ASSERT_FALSE(code.isEmpty()) << site.mail().join('\n').toStdString();
    // As the user types it and presses the button.
    evaluate("(function (box) { box.focus(); box.value = '" + code +
             "'; box.dispatchEvent(new Event('input', {bubbles: true}));"
             " box.form.querySelector('[type=submit]').click(); return true; })"
             "(document.getElementById('authcode'))");
    EXPECT_EQ(lastMessage(), QString::fromUtf8(TaskController::kDonePrompt));
    EXPECT_FALSE(generatedEntry.isEmpty());
    EXPECT_EQ(form->task().flags().nLoginTries, 1);
    EXPECT_EQ(site.mail().size(), 1) << "one code, asked for once";
    expectIdle();
}

// The program run unattended, as from a script: its exit status and its one-line reason.
struct ProgramRun
{
    int exitCode = -1;
    QString output;
    QString errors;
    qint64 ms = 0;
};

ProgramRun runProgram(const WordPressSite& site, const WordPressSite::Account& account,
                      const QStringList& extra = {})
{
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    program.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    program.start(NAMEART_PROGRAM,
                  QStringList{"--profile", NAMEART_WORDPRESS_PROFILE, "--site", site.base(),
                              "--email", account.user, "--password", account.password, "--auto",
                              "--screenshots", home.filePath("shots")} +
                      extra);
    ProgramRun run;
    if (!program.waitForFinished(kTaskTimeoutMs))
        program.kill();
    run.ms = clock.elapsed();
    run.exitCode = program.exitCode();
    run.output = QString::fromUtf8(program.readAllStandardOutput());
    run.errors = QString::fromUtf8(program.readAllStandardError());
    return run;
}

// Nobody can type a code or an answer under --auto: the run ends within seconds, exit 1, naming
// what the site asked for and not blaming the member list; the password was sent at most once.
TEST_F(WordPressBlogsTest, UnattendedRunsEndNamingWhatTheSiteAskedFor)
{
    const struct
    {
        const char* what;
        QStringList site;
        const char* asked;
    } cases[] = {
        {"Two Factor", {"--two-factor", "admin"}, "Verification Code"},
        {"a question on the login form",
         {"--plugin", "nameart-login-question"},
         "What colour is the sky?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WordPressSite site(c.site);
        ASSERT_TRUE(site.started()) << site.output().toStdString();
        const ProgramRun run = runProgram(site, site.admin());
        EXPECT_EQ(run.exitCode, 1) << run.output.toStdString();
        EXPECT_LT(run.ms, 30000);
        EXPECT_TRUE(run.output.contains(c.asked)) << run.output.toStdString();
        EXPECT_FALSE(run.output.contains("成员列表")) << run.output.toStdString();
    }
}

// A login form with a required question about a picture: the task fills the account, submits
// nothing, and shows the page whole, the picture loaded, though it reads the login page without
// pictures; the user answers and signs in, and the task goes on by itself.
TEST_F(WordPressBlogsTest, TheUserAnswersTheLoginFormsQuestionAndTheTaskGoesOn)
{
    const WordPressSite site({"--plugin", "nameart-login-question"});
    openWindow(site);
    startTask(site.admin());
    ASSERT_TRUE(
        waitUntil([this] { return statusText(*form) == TaskStatus::finishSigningIn(); }, 60000))
        << statusText(*form).toStdString();
    EXPECT_EQ(evaluate("document.getElementById('user_login').value"), site.admin().user);
    EXPECT_EQ(evaluate("document.getElementById('user_pass').value"), site.admin().password);
    EXPECT_TRUE(waitUntil(
        [this] {
            return evaluate("document.getElementById('nameart_picture').naturalWidth") != "0";
        },
        15000))
        << "the question's picture is shown";
    evaluate("(function (box) { box.value = 'blue';"
             " document.getElementById('wp-submit').click(); return true; })"
             "(document.getElementById('nameart_answer'))");
    EXPECT_EQ(lastMessage(), QString::fromUtf8(TaskController::kDonePrompt));
    EXPECT_FALSE(generatedEntry.isEmpty());
    expectIdle();
}

// --- an editor's account, a blog in a sub-folder, the failure trace ----------------------------

// An editor may read every comment but not list the members: under commenters it draws them,
// each member who commented once, linked to their page on the site; under all it is refused.
TEST_F(WordPressBlogsTest, AnEditorDrawsTheCommenters)
{
    const WordPressSite site;
    openWindow(site);
    form->Option1->setChecked(true);
    ASSERT_TRUE(form->chooseFriendSource("commenters"));
    ASSERT_EQ(runTask(site.editor()), QString::fromUtf8(TaskController::kDonePrompt));
    static const QRegularExpression memberLink("<a href='" + QRegularExpression::escape(base) +
                                               R"(/\?author=(\d+)')");
    QStringList members;
    for (const QRegularExpressionMatch& match : memberLink.globalMatch(generatedEntry))
        members << match.captured(1);
    EXPECT_GE(members.size(), 10);
    EXPECT_EQ(QSet<QString>(members.begin(), members.end()).size(), members.size());
    EXPECT_EQ(generatedEntry.count("<img "), site.commenters() + members.size());
    expectIdle();

    ASSERT_TRUE(form->chooseFriendSource("all"));
    EXPECT_EQ(runTask(site.editor()), ReadingStatus::membersNotListable(site.editor().user));
}

// WordPress's files and address under /blog/: login, members, editor and links all there.
TEST_F(WordPressBlogsTest, ABlogInASubFolderWorksEndToEnd)
{
    const DialogCloser user(DialogCloser::Answer::Accept);
    const WordPressSite site({"--path", "blog"});
    ASSERT_TRUE(site.base().endsWith("/blog")) << site.base().toStdString();
    openWindow(site);
    form->Option1->setChecked(true);
    ASSERT_TRUE(form->chooseFriendSource("members"));
    ASSERT_EQ(runTask(site.admin()), QString::fromUtf8(TaskController::kDonePrompt));
    EXPECT_TRUE(form->WebMain->LocationURL().startsWith(base + "/wp-admin/post-new.php"));
    const int users = site.members() + 3;
    EXPECT_EQ(generatedEntry.count("<img src='" + base + "/wp-content/uploads/avatars/"), users);
    EXPECT_EQ(generatedEntry.count("<a href='" + base + "/?author="), users);
    EXPECT_EQ(evaluate("wp.data.select('core/editor').getEditedPostContent().length > 1000"),
              "true");
    expectIdle();
}

// A task that fails before its page is written: the run's account of itself says no page was
// generated, and gives no size.
TEST_F(WordPressBlogsTest, TheTraceSaysNoPageWasGenerated)
{
    const WordPressSite site;
    ASSERT_TRUE(site.started()) << site.output().toStdString();
    const ProgramRun run = runProgram(site, site.author(), {"--verbose"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.contains("no page generated")) << run.output.toStdString();
    EXPECT_FALSE(run.output.contains("bytes")) << run.output.toStdString();
}

// --- a task stopped at any step ----------------------------------------------------------------

// "终止任务" at each step of a task on the real WordPress, pressed from the window's event loop as
// soon as the status bar names the step. The task is idle at once; the page then shown is the
// author's page the stop opened and stays so (nothing the stopped task asked for comes after
// it); no message and no page file. Then "开始任务", pressed once the stop has settled or at
// once in the same moment, completes the next task on its first login. Each next task's time
// is printed beside a fresh one's.
TEST_F(WordPressBlogsTest, AStopAtEveryStepEndsTheTaskThereAndTheNextStartWorks)
{
    const WordPressSite site;
    openWindow(site);
    const DialogCloser user(DialogCloser::Answer::Accept);
    ASSERT_TRUE(form->chooseFriendSource("all"));
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(runTask(site.admin()), QString::fromUtf8(TaskController::kDonePrompt));
    std::cout << "[ timing ] a fresh task: " << clock.elapsed() << " ms\n";

    const struct
    {
        const char* name;
        QString status;
    } steps[] = {
        // The login names the editor as its next page: the editor loads while the login is sent
        // and the friends are read, and those steps stop it.
        {"the login page loading", TaskStatus::openingLogin()},
        {"the login sent", TaskStatus::loggingIn(1)},
        {"the members being read", ReadingStatus::readingMembers(1, 0)},
        {"the comments being read", ReadingStatus::readingComments(0, -1)},
        {"the fill", TaskStatus::filling()},
    };
    for (const bool startAtOnce : {false, true}) {
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(step.name) + (startAtOnce ? ", started again at once" : ""));
            bool stopped = false;
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, form.get(), [&] {
                if (stopped || form->LbStatus->text() != step.status)
                    return;
                stopped = true;
                form->CmdAddLogin->click();
                EXPECT_EQ(form->CmdAddLogin->text(), "开始任务");
                EXPECT_FALSE(form->task().flags().bBusy);
                if (startAtOnce) {
                    clock.restart();
                    form->CmdAddLogin->click();
                }
            });
            watch.start(1);
            startTask(site.admin());
            ASSERT_TRUE(
                waitUntil([&] { return stopped || boxes.shown.size() > 1; }, kTaskTimeoutMs));
            ASSERT_TRUE(stopped) << "the step was never seen";
            if (!startAtOnce) {
                watch.stop();
                EXPECT_TRUE(waitUntil([&] { return !form->WebMain->Busy(); }, 30000));
                QTest::qWait(1000);
                EXPECT_EQ(form->WebMain->LocationURL(), SiteEndpoints::authorHomePage());
                EXPECT_EQ(boxes.shown.size(), 1) << boxes.shown.last().prompt.toStdString();
                EXPECT_FALSE(QFile::exists(form->task().pageFilePath()));
                expectIdle();
                clock.restart();
                startTask(site.admin());
            }
            ASSERT_TRUE(waitUntil([&] { return boxes.shown.size() >= (startAtOnce ? 3 : 2); },
                                  kTaskTimeoutMs));
            EXPECT_EQ(boxes.shown.last().prompt, QString::fromUtf8(TaskController::kDonePrompt));
            std::cout << "[ timing ] the next task after a stop at " << step.name
                      << (startAtOnce ? " (at once): " : ": ") << clock.elapsed() << " ms\n";
            EXPECT_EQ(form->task().flags().nLoginTries, 1) << "logged in at the first try";
            EXPECT_EQ(evaluate(BlockEditor::titleScript()), QString::fromUtf8(kEntryTitle));
            EXPECT_FALSE(QFile::exists(form->task().pageFilePath()));
            expectIdle();
        }
    }
}

} // namespace
