// The whole task over a scripted browser: start and stop, the page-load dispatcher, generation
// from TimerStart, the blog entry filler and the closing message.
#include "FakeBrowser.h"
#include "FakeMessageBoxes.h"
#include "WaitUntil.h"
#include "app/FormMain.h"
#include "app/PictureSaver.h"
#include "task/TaskController.h"
#include "automation/SiteEndpoints.h"
#include "automation/TaskStatus.h"
#include "generate/FontFinder.h"
#include "publish/BlogEntryFiller.h"
#include "publish/EntryText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kLogin = "http://site.test/GLogin.do";
const QString kHome = "http://site.test/home";
const QString kFriends = "http://site.test/myfriendlistx.do";
const QString kNewEntry = "http://site.test/NewEntry.do";
const QString kPassword = "right";

QString payload(int friends)
{
    QString text = "[";
    for (int i = 1; i <= friends; ++i)
        text +=
            QString(
                "{\"id\":\"%1\",\"sex\":\"1\",\"online\":\"0\",\"school\":\"x\","
                "\"name\":\"\\u5f20%1\",\"head\":\"http:\\/\\/img.test\\/%1.png\",\"groups\":[]},")
                .arg(i);
    return text + "]";
}

// A small site: the login page has the form, the right password leads home, anything else
// back to the login page.
class TaskFlowTest : public testing::Test
{
protected:
    TaskFlowTest()
    {
        EXPECT_TRUE(QFile::copy(NAMEART_FONT, folder.filePath("HZK16")));
        resetForm(folder.path());
    }

    // A new window and browser, the program in the given folder.
    void resetForm(const QString& programFolder)
    {
        browser = new FakeBrowser;
        browser->pageFor = [this](const QString& url) { return pageFor(url); };
        browser->clickLeadsTo = [this](const QString& name) {
            if (name != "submit")
                return QString();
            return browser->values.value("password") == kPassword ? kHome : kLogin;
        };
        form.reset();
        form = std::make_unique<FormMain>(
            browser, boxes, withBase(builtInProfile(), "http://site.test"), programFolder);
        form->TxtUserName->setText("me@site.test");
        form->TxtPassWord->setText(kPassword);
        waitUntil([this] { return browser->pendingLoads() == 0; });
        browser->navigations.clear();
        browser->skipImagesAtNavigation.clear();
    }

    FakePage pageFor(const QString& url)
    {
        if (url == kLogin)
            return {url, {"email", "password", "submit"}, "<p>login</p>"};
        if (url == kFriends)
            return {url, {}, friendListPayload};
        if (url == kNewEntry) {
            onNewEntryLoad();
            return {url, {"Title", "editor", "publish"}, "<p>form</p>"};
        }
        return {url, {}, "<p></p>"};
    }

    // The closing message: the system's own text, with a line after it when friends are left
    // out.
    bool doneShown() const { return !donePrompt().isNull(); }

    QString donePrompt() const
    {
        for (const auto& box : boxes.shown)
            if (box.prompt.section(QLatin1Char('\n'), 0, 0) ==
                QString::fromUtf8(TaskController::kDonePrompt))
                return box.prompt;
        return {};
    }

    int shownCount(const QString& prompt) const
    {
        int count = 0;
        for (const auto& box : boxes.shown)
            count += box.prompt == prompt;
        return count;
    }

    void expectIdle()
    {
        EXPECT_EQ(form->CmdAddLogin->text(), "开始任务");
        EXPECT_TRUE(form->CmdAddLogin->isEnabled());
        EXPECT_FALSE(form->task().flags().bBusy);
    }

    // The program's own page file, beside it.
    QString pageFile() const
    {
        EXPECT_EQ(QFileInfo(form->task().pageFilePath()).absolutePath(),
                  QFileInfo(folder.path()).absoluteFilePath());
        return form->task().pageFilePath();
    }

    QTemporaryDir folder;
    QString friendListPayload = payload(3);
    std::function<void()> onNewEntryLoad = [] {};
    FakeMessageBoxes boxes;
    FakeBrowser* browser;
    std::unique_ptr<FormMain> form;
};

// An address that is none is refused before the task starts, whatever else the box held.
TEST_F(TaskFlowTest, InvalidSiteAddressDoesNotStartTheTask)
{
    for (const char* address : {"", "site test", "ftp://site.test"}) {
        boxes.shown.clear();
        form->TxtSite->setText(address);
        form->CmdAddLogin->click();
        ASSERT_EQ(boxes.shown.size(), 2u) << "the confirmation, then why";
        EXPECT_EQ(boxes.shown[1].prompt, QString("站点地址无效：") + address);
        EXPECT_TRUE(browser->navigations.isEmpty());
        expectIdle();
        EXPECT_TRUE(form->CmbSite->isEnabled());
    }
    form->TxtSite->setText(" http://site.test ");
    form->CmdAddLogin->click();
    EXPECT_EQ(browser->navigations, QStringList{kLogin});
}

// The profile's template makes every friend's link.
TEST_F(TaskFlowTest, LinksFollowTheProfilesTemplate)
{
    SiteProfile site = form->profile();
    site.id = "custom";
    site.profileLink.linkTemplate = "https://{host}/people/{id}?a&b";
    form->setSiteChoices({site});
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] { return doneShown(); }));
    const QString editor = browser->values.value("editor");
    EXPECT_TRUE(editor.contains("<a href='https://site.test/people/2?a&amp;b'target='_blank'>"));
    EXPECT_FALSE(editor.contains("profile.do"));
}

TEST_F(TaskFlowTest, NameArtTaskFillsTheBlogEditorAndEndsOnce)
{
    form->CmdAddLogin->click();
    EXPECT_EQ(form->CmdAddLogin->text(), "终止任务");
    EXPECT_FALSE(form->CmbSite->isEnabled()) << "the site stays while the task runs";
    ASSERT_TRUE(waitUntil([this] { return doneShown(); }));
    QCoreApplication::processEvents();

    EXPECT_EQ(browser->navigations, (QStringList{kLogin, kFriends, kNewEntry}));
    EXPECT_EQ(browser->values.value("Title"), QString::fromUtf8(kEntryTitle));
    const QString editor = browser->values.value("editor");
    EXPECT_TRUE(editor.startsWith("<table border='0' cellspacing='0' cellpadding='0' "
                                  "align='center'><tr>友情提示:"));
    EXPECT_TRUE(editor.contains("<a href='http://site.test/profile.do?id=2'target='_blank'>"));
    EXPECT_TRUE(editor.contains("<img src='http://img.test/3.png'alt='姓名: 张3'"));
    EXPECT_FALSE(editor.contains("\r")) << "line ends are removed";
    EXPECT_TRUE(form->CmbSite->isEnabled() && form->TxtSite->isEnabled());
    EXPECT_FALSE(QFile::exists(pageFile()));

    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[0].prompt, TaskController::confirmPrompt());
    EXPECT_EQ(boxes.shown[0].title, "即将开始");
    EXPECT_EQ(boxes.shown[0].buttons, MessageBoxes::Buttons::OkCancel);
    EXPECT_EQ(boxes.shown[0].icon, MessageBoxes::Icon::Question);
    EXPECT_EQ(boxes.shown[1].title, "恭喜");
    EXPECT_EQ(boxes.shown[1].icon, MessageBoxes::Icon::Information);
    expectIdle();
    EXPECT_TRUE(form->task().flags().bGenerated);
    EXPECT_EQ(form->task().flags().nLoginTries, 1);
    EXPECT_FALSE(form->task().TimerStart->isActive());
    EXPECT_FALSE(form->task().TimerShow->isActive());
    EXPECT_EQ(browser->clicks, QStringList{"submit"});
}

TEST_F(TaskFlowTest, ConfirmationPromptIsThreeLinesJoinedByCrLf)
{
    const QStringList lines = TaskController::confirmPrompt().split("\r\n");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0],
              "开始任务后，请不要随意点击鼠标，以免程序混乱，造成麻烦!直到出现发布新日志的页面!");
    EXPECT_EQ(lines[1], "中途可能因为网速问题出现假死现象,请耐心等待,切勿关闭窗口！");
    EXPECT_EQ(lines[2], "您清楚了我说的了么？点击[确定]开始");
}

TEST_F(TaskFlowTest, FriendTableHandsOverTheButtonBeforeTheBlogPageLoads)
{
    form->Option1->setChecked(true);
    QString captionAtLoad;
    bool busyAtLoad = false;
    onNewEntryLoad = [&] {
        captionAtLoad = form->CmdAddLogin->text();
        busyAtLoad = form->task().flags().bBusy;
    };
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] { return doneShown(); }));

    EXPECT_EQ(captionAtLoad, "开始任务");
    EXPECT_TRUE(busyAtLoad);
    const QString editor = browser->values.value("editor");
    EXPECT_TRUE(
        editor.startsWith("<html><head></head><body><table border='0' cellspacing='0' "
                          "cellpadding='0'><tr><td><a href='http://site.test/profile.do?id=1'"));
    EXPECT_TRUE(editor.endsWith("</table></body></html>"));
    EXPECT_EQ(browser->values.value("Title"), QString::fromUtf8(kEntryTitle));
    expectIdle();
}

// Between the friend table's hand-over and the blog page's load the caption already reads
// start: a click there asks for confirmation and starts a new task.
TEST_F(TaskFlowTest, ClickWhileHandingOverStartsANewTask)
{
    form->Option1->setChecked(true);
    browser->autoComplete = false;
    form->CmdAddLogin->click();
    for (int load = 0; load < 3; ++load) // login page, member's home, friend list
        browser->completeLoad();
    ASSERT_TRUE(waitUntil([this] { return form->task().flags().bGenerated; }));
    ASSERT_EQ(browser->navigations.last(), kNewEntry);
    EXPECT_EQ(form->CmdAddLogin->text(), "开始任务");
    EXPECT_TRUE(form->task().flags().bBusy);

    boxes.shown.clear();
    form->CmdAddLogin->click();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].prompt, TaskController::confirmPrompt());
    EXPECT_EQ(browser->navigations.last(), kLogin);
    EXPECT_EQ(form->CmdAddLogin->text(), "终止任务");
    EXPECT_FALSE(form->task().flags().bGenerated);
    EXPECT_EQ(form->task().flags().nLoginTries, 0);
}

TEST_F(TaskFlowTest, TenthLoginPageLoadGivesUp)
{
    form->TxtPassWord->setText("wrong");
    bool busyDuringMessage = false;
    boxes.whileOpen = [&](const FakeMessageBoxes::Shown& box) {
        if (box.prompt == "用户名或者密码错误！")
            busyDuringMessage = form->task().flags().bBusy;
    };
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] { return boxes.shown.size() == 2; }));
    QCoreApplication::processEvents();

    EXPECT_EQ(browser->clicks.size(), 10);
    EXPECT_EQ(boxes.shown[1].prompt, "用户名或者密码错误！");
    EXPECT_EQ(boxes.shown[1].title, "");
    EXPECT_EQ(boxes.shown[1].buttons, MessageBoxes::Buttons::Ok);
    EXPECT_EQ(boxes.shown[1].icon, MessageBoxes::Icon::None);
    EXPECT_TRUE(busyDuringMessage);
    EXPECT_EQ(browser->navigations, (QStringList{kLogin, SiteEndpoints::authorHomePage()}));
    EXPECT_EQ(form->task().flags().nLoginTries, 0);
    expectIdle();
}

TEST_F(TaskFlowTest, LoginPageWithoutTheFormStillCounts)
{
    form->task().flags().bBusy = true;
    for (int i = 0; i < 3; ++i)
        browser->showPage({kLogin + "?error=1", {}, ""});
    EXPECT_EQ(form->task().flags().nLoginTries, 3);
    EXPECT_TRUE(browser->clicks.isEmpty());
}

// A login page that gives no answer at all (unlike one without the form, which answers no)
// leaves unknown whether the form went off: the task ends there, saying so, and is not
// counted as an attempt.
TEST_F(TaskFlowTest, LoginPageThatDoesNotAnswerEndsTheTask)
{
    for (const char* unanswered : {"email", "password", "submit"}) {
        SCOPED_TRACE(unanswered);
        boxes.shown.clear();
        browser->clicks.clear();
        browser->unanswered = QStringList{unanswered};
        form->CmdAddLogin->click();
        ASSERT_TRUE(waitUntil([this] { return boxes.shown.size() == 2; }));
        QCoreApplication::processEvents();

        const QString message = "无法登录：页面没有应答（http://site.test/GLogin.do）";
        EXPECT_EQ(boxes.shown[1].prompt, message);
        EXPECT_EQ(form->LbStatus->text(), message);
        expectIdle();
        EXPECT_EQ(form->task().flags().nLoginTries, 0);
        EXPECT_TRUE(browser->clicks.isEmpty());
        EXPECT_EQ(browser->LocationURL(), kLogin) << "nothing was submitted";
        EXPECT_FALSE(doneShown());
    }
    // The next task on a page that answers goes through.
    browser->unanswered.clear();
    boxes.shown.clear();
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] { return doneShown(); }));
    EXPECT_EQ(form->task().flags().nLoginTries, 1);
}

TEST_F(TaskFlowTest, EveryNotificationOfALoginPageSubmitsAndCounts)
{
    form->task().flags().bBusy = true;
    browser->clickLeadsTo = nullptr;
    browser->showPage(pageFor(kLogin));
    browser->repeatDocumentComplete();
    EXPECT_EQ(form->task().flags().nLoginTries, 2);
    EXPECT_EQ(browser->clicks.size(), 2);
    // The account texts are read again at each load.
    form->TxtUserName->setText("other@site.test");
    browser->repeatDocumentComplete();
    EXPECT_EQ(browser->values.value("email"), "other@site.test");
}

TEST_F(TaskFlowTest, PageLoadsDoNothingWhileNoTaskRuns)
{
    for (const QString& url : {kLogin, kHome, kFriends, kNewEntry})
        browser->showPage(pageFor(url));
    EXPECT_EQ(browser->silentWrites, 0);
    EXPECT_TRUE(browser->clicks.isEmpty());
    EXPECT_TRUE(browser->navigations.isEmpty());
    EXPECT_FALSE(form->task().TimerStart->isActive());
    EXPECT_FALSE(form->task().TimerShow->isActive());
}

TEST_F(TaskFlowTest, StopEndsTheTaskAtOnceWithoutConfirmation)
{
    browser->autoComplete = false;
    form->CmdAddLogin->click();
    browser->completeLoad(); // login page: submitted once
    ASSERT_EQ(form->task().flags().nLoginTries, 1);
    boxes.shown.clear();

    form->CmdAddLogin->click();
    EXPECT_TRUE(boxes.shown.isEmpty());
    expectIdle();
    EXPECT_EQ(form->task().flags().nLoginTries, 1);
    EXPECT_EQ(browser->navigations.last(), SiteEndpoints::authorHomePage());
    // The pending loads arrive after the stop and are ignored.
    while (browser->pendingLoads() > 0)
        browser->completeLoad();
    EXPECT_EQ(browser->clicks.size(), 1);
    EXPECT_EQ(form->task().flags().nLoginTries, 1);

    // The next start resets the count.
    form->CmdAddLogin->click();
    EXPECT_EQ(form->task().flags().nLoginTries, 0);
    EXPECT_TRUE(form->task().flags().bBusy);
}

TEST_F(TaskFlowTest, CancelOrAnEmptyAccountChangesNothing)
{
    struct Case
    {
        MessageBoxes::Answer answer;
        QString user, password;
        bool emptyMessage;
    };
    const Case cases[] = {
        {MessageBoxes::Answer::Cancel, "u", "p", false},
        {MessageBoxes::Answer::Closed, "u", "p", false},
        {MessageBoxes::Answer::Ok, "u", "", true},
        {MessageBoxes::Answer::Ok, "", "p", true},
    };
    for (const Case& c : cases) {
        boxes.shown.clear();
        boxes.answers = {c.answer};
        form->TxtUserName->setText(c.user);
        form->TxtPassWord->setText(c.password);
        form->task().flags().nLoginTries = 7;
        form->CmdAddLogin->click();
        EXPECT_EQ(boxes.shown.size(), c.emptyMessage ? 2 : 1);
        if (c.emptyMessage) {
            EXPECT_EQ(boxes.shown[1].prompt, "用户名或者密码都不能为空");
            EXPECT_EQ(boxes.shown[1].title, "");
            EXPECT_EQ(boxes.shown[1].icon, MessageBoxes::Icon::None);
        }
        EXPECT_TRUE(browser->navigations.isEmpty());
        EXPECT_EQ(form->task().flags().nLoginTries, 7);
        expectIdle();
    }
    // Blanks only count as filled.
    form->TxtUserName->setText(" ");
    form->TxtPassWord->setText("  ");
    form->CmdAddLogin->click();
    EXPECT_EQ(browser->navigations, QStringList{kLogin});
    EXPECT_TRUE(form->task().flags().bBusy);
}

TEST_F(TaskFlowTest, FriendListArmsGenerationOncePerTask)
{
    browser->autoComplete = false;
    form->task().flags().bBusy = true;
    form->task().flags().bGenerated = true;
    browser->showPage(pageFor(kFriends));
    EXPECT_FALSE(form->task().TimerStart->isActive());
    form->task().flags().bGenerated = false;
    browser->showPage(pageFor(kFriends));
    EXPECT_TRUE(form->task().TimerStart->isActive());
}

TEST_F(TaskFlowTest, TempBeforeNewEntryDoesNotFillTheEditor)
{
    form->task().flags().bBusy = true;
    browser->showPage({"http://site.test/temp/NewEntry.do", {"Title", "editor"}, ""});
    EXPECT_TRUE(browser->values.isEmpty());
    EXPECT_TRUE(form->task().flags().bBusy);
    EXPECT_FALSE(form->task().TimerShow->isActive());
}

// A second notification of the new-entry page handled inside AddNew's event pass runs AddNew
// again; it finds the page file gone and must not blank the editor the first run filled.
TEST_F(TaskFlowTest, NestedAddNewKeepsTheFilledEditor)
{
    QFile file(pageFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<tr>\r\n<td>\r\n</td>\r\n");
    file.close();
    form->task().flags().bBusy = true;
    QTimer::singleShot(0, browser, [this] { browser->repeatDocumentComplete(); });
    browser->showPage(pageFor(kNewEntry));

    EXPECT_EQ(browser->values.value("editor"), "<tr><td></td>");
    EXPECT_EQ(browser->values.value("Title"), QString::fromUtf8(kEntryTitle));
    EXPECT_FALSE(QFile::exists(pageFile()));
    expectIdle();
    ASSERT_TRUE(waitUntil([this] { return doneShown(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownCount(QString::fromUtf8(TaskController::kDonePrompt)), 1);
}

// Without a page file there is nothing to fill: the task ends with a message instead of the
// closing message, and the form keeps what it holds.
TEST_F(TaskFlowTest, AddNewWithoutAPageFileEndsTheTaskSayingSo)
{
    form->task().flags().bBusy = true;
    form->CmdAddLogin->setText("终止任务");
    browser->showPage(pageFor(kNewEntry));
    EXPECT_FALSE(browser->values.contains("editor"));
    EXPECT_FALSE(browser->values.contains("Title"));
    expectIdle();
    EXPECT_FALSE(form->task().TimerShow->isActive());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].prompt, "找不到生成的页面文件 " + pageFile() + "，日志没有填写。");
}

TEST_F(TaskFlowTest, MissingFontEndsTheTaskWithAMessage)
{
    QFile::remove(folder.filePath("HZK16"));
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] { return boxes.shown.size() == 2; }));
    const QString prompt = boxes.shown[1].prompt;
    EXPECT_TRUE(prompt.contains(folder.filePath("HZK16")) &&
                prompt.contains("/share/nameart/HZK16"))
        << "says where it looked: " << prompt.toStdString();
    expectIdle();
    EXPECT_FALSE(form->task().TimerStart->isActive());
    EXPECT_FALSE(QFile::exists(pageFile()));
    EXPECT_FALSE(browser->navigations.contains(kNewEntry));
    EXPECT_FALSE(QFile::exists(folder.filePath("HZK16"))) << "the font file is never created";
}

// The user's cache folder, pointed elsewhere for one test.
class CacheHome
{
public:
    explicit CacheHome(const QString& path)
        : m_wasSet(qEnvironmentVariableIsSet("XDG_CACHE_HOME")), m_saved(qgetenv("XDG_CACHE_HOME"))
    {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(path));
    }
    ~CacheHome()
    {
        if (m_wasSet)
            qputenv("XDG_CACHE_HOME", m_saved);
        else
            qunsetenv("XDG_CACHE_HOME");
    }

private:
    bool m_wasSet;
    QByteArray m_saved;
};

TEST_F(TaskFlowTest, PageFileGoesToTheCacheWhenTheProgramFolderTakesNoFiles)
{
    const CacheHome cache(folder.filePath("cache"));
    resetForm(folder.filePath("missing/folder"));
    const QString page = form->task().pageFilePath();
    EXPECT_TRUE(page.startsWith(folder.filePath("cache/"))) << page.toStdString();
    EXPECT_TRUE(QRegularExpression("/temp-\\d+-[0-9a-f]{8}\\.html$").match(page).hasMatch())
        << page.toStdString();
    bool written = false;
    onNewEntryLoad = [&] { written = QFile::exists(page); };
    form->Option1->setChecked(true);
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] { return doneShown(); }));
    EXPECT_TRUE(written) << "the page file was written where the filler reads it";
    EXPECT_TRUE(browser->values.value("editor").startsWith("<html><head></head><body>"));
    EXPECT_FALSE(QFile::exists(page)) << "and deleted there";
}

// The ids linked from the page, in page order.
QStringList linkedIds(const QString& page)
{
    QStringList ids;
    static const QRegularExpression link("profile\\.do\\?id=(\\d+)'");
    for (const QRegularExpressionMatch& match : link.globalMatch(page))
        ids << match.captured(1);
    return ids;
}

TEST_F(TaskFlowTest, EveryFriendBoxAndTheFallbackFontBesideTheProgramReachThePage)
{
    ASSERT_TRUE(QFile::copy(NAMEART_FALLBACK_FONT, folder.filePath("UNIFONT16")));
    friendListPayload = payload(400);
    form->TextName->setText("張鹭");
    form->ChkEveryFriend->setChecked(true);
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] { return doneShown(); }));
    const QStringList ids = linkedIds(browser->values.value("editor"));
    ASSERT_GT(ids.size(), 60) << "張 is drawn as well as 鹭";
    for (int k = 0; k < ids.size(); ++k)
        ASSERT_EQ(ids[k], QString::number(k + 1)) << "lit dot " << k;
}

// The status bar says how many friends the page shows; the closing message stays the system's
// own text while all appear, and adds a line naming a glyph size that holds them all when
// "好友不重复" leaves some out.
TEST_F(TaskFlowTest, FriendsLeftOutAreCountedAndASizeThatHoldsThemIsNamed)
{
    if (findFontsFor(U"鹭岚").empty())
        GTEST_SKIP() << "no Chinese outline font (fonts-wqy-microhei)";
    const QString done = QString::fromUtf8(TaskController::kDonePrompt);
    const struct
    {
        int glyphSize;
        int friends;
        bool leftOut;
    } runs[] = {{16, 300, true}, {32, 300, false}, {16, 100, false}};
    for (const auto& run : runs) {
        SCOPED_TRACE(std::to_string(run.glyphSize) + " dots, " + std::to_string(run.friends));
        boxes.shown.clear();
        friendListPayload = payload(run.friends);
        form->TextName->setText("鹭岚");
        form->ChkEveryFriend->setChecked(true);
        form->setGlyphSize(run.glyphSize);
        form->CmdAddLogin->click();
        ASSERT_TRUE(waitUntil([this] { return doneShown(); }));
        const QString status = form->LbFriendsShown->text();
        const QString prompt = donePrompt();
        EXPECT_TRUE(status.contains(QStringLiteral("共读取 %1 位").arg(run.friends)))
            << status.toStdString();
        if (!run.leftOut) {
            EXPECT_EQ(prompt, done);
            EXPECT_TRUE(status.startsWith(QStringLiteral("页面里有 %1 位好友").arg(run.friends)))
                << status.toStdString();
            continue;
        }
        const QStringList lines = prompt.split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << prompt.toStdString();
        EXPECT_EQ(lines[0], done);
        EXPECT_TRUE(lines[1].contains(QStringLiteral("共读取 %1 位").arg(run.friends)))
            << lines[1].toStdString();
        EXPECT_TRUE(lines[1].contains(QStringLiteral("24×24")) ||
                    lines[1].contains(QStringLiteral("32×32")))
            << lines[1].toStdString();
        EXPECT_TRUE(status.contains(QStringLiteral("×"))) << status.toStdString();
        EXPECT_EQ(
            linkedIds(browser->values.value("editor")).size(),
            status.section(QStringLiteral("页面里有 "), 1).section(QLatin1Char(' '), 0, 0).toInt());
    }
}

TEST_F(TaskFlowTest, SavePictureButtonSavesTheLastPageWhileTheWindowGoesOn)
{
    PictureSaver& saver = form->pictureSaver();
    EXPECT_FALSE(form->CmdSavePicture->isEnabled());
    EXPECT_EQ(form->CmdSavePicture->text(), "保存为图片…");
    EXPECT_EQ(form->CmdSavePicture->parentWidget(), form->StatusBar);
    QStringList suggested;
    QString answer; // the user cancels first
    saver.askPath = [&](const QString& offered) {
        suggested << offered;
        return answer;
    };

    form->TextName->setText("啊");
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] { return doneShown(); }));
    ASSERT_TRUE(form->CmdSavePicture->isEnabled());
    EXPECT_FALSE(QFile::exists(pageFile())) << "the picture comes from the page kept in memory";

    form->CmdSavePicture->click();
    ASSERT_EQ(suggested.size(), 1);
    EXPECT_TRUE(suggested[0].endsWith("/nameart-啊.png")) << suggested[0].toStdString();
    EXPECT_FALSE(saver.maker().isRunning());

    answer = folder.filePath("picture"); // ".png" is added
    std::optional<PictureMaker::Result> saved;
    QObject::connect(&saver, &PictureSaver::saved,
                     [&](const PictureMaker::Result& result) { saved = result; });
    form->CmdSavePicture->click();
    EXPECT_FALSE(form->CmdSavePicture->isEnabled()) << "one picture at a time";
    EXPECT_TRUE(form->TextName->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return saved.has_value(); }, 60000));
    EXPECT_EQ(saved->path, folder.filePath("picture.png"));
    EXPECT_EQ(saved->failedAvatars, 3) << "img.test answers no one";
    // Grey cells only would show nothing: the window says why instead of saving them.
    EXPECT_FALSE(saved->saved);
    EXPECT_FALSE(QFile::exists(folder.filePath("picture.png")));
    EXPECT_TRUE(form->CmdSavePicture->isEnabled());
    const QString message = form->StatusBar->currentMessage();
    EXPECT_TRUE(message.startsWith("头像一个也未能载入：") && message.contains("×3"))
        << message.toStdString();
}

TEST_F(TaskFlowTest, WithoutTheFallbackFontItsCharactersAreBlankAndTheTaskEnds)
{
    form->TextName->setText("張");
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] { return doneShown(); }));
    EXPECT_TRUE(linkedIds(browser->values.value("editor")).isEmpty());
    expectIdle();
}

TEST_F(TaskFlowTest, UnwritablePageFileEndsTheTaskWithAMessage)
{
    // Neither the program's folder nor the cache folder (under a file) can hold it.
    const CacheHome cache(folder.filePath("HZK16/cache"));
    resetForm(folder.filePath("missing/folder"));
    form->Option1->setChecked(true);
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] { return boxes.shown.size() == 2; }));
    EXPECT_TRUE(boxes.shown[1].prompt.contains(form->task().pageFilePath())) << "the file is named";
    expectIdle();
    EXPECT_FALSE(form->task().TimerStart->isActive());
    EXPECT_FALSE(browser->navigations.contains(kNewEntry));
}

// A load in progress when the name is due: the friend list is no longer there to read. The
// task used to go on waiting without a page asked for (until the page-timeout question); it
// ends now with why, and nothing is written.
TEST_F(TaskFlowTest, BusyBrowserAtGenerationEndsTheTaskSayingSo)
{
    browser->autoComplete = false;
    form->task().flags() = TaskFlags{true, 1, false};
    browser->showPage(pageFor(kFriends));
    browser->Navigate(kHome); // a load in progress when the timer fires
    browser->navigations.clear();
    ASSERT_TRUE(waitUntil([this] { return form->task().flags().bGenerated; }));
    EXPECT_FALSE(QFile::exists(pageFile()));
    EXPECT_FALSE(browser->navigations.contains(kNewEntry));
    expectIdle();
    EXPECT_FALSE(form->task().TimerStart->isActive());
    EXPECT_FALSE(form->task().waitingForPage()) << "no wait for a page never asked for";
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].prompt,
              "浏览器仍在载入页面，无法读取好友列表，没有生成页面（" + kFriends + "）");
    EXPECT_EQ(form->LbStatus->text(), boxes.shown[0].prompt);
}

// Under 20 characters the page holds no friend list, and a longer text without one friend
// record holds none either: in both modes nothing is written, the editor is left alone and the
// user is told.
TEST_F(TaskFlowTest, FriendListWithoutFriendsEndsTheTaskSayingSo)
{
    const struct
    {
        QString payload;
        bool table;
    } cases[] = {
        {"", false},
        {QString(19, 'x'), false},
        {"<a href=\"/help\">Contact us about the friend list</a>", false},
        {"<a href=\"/help\">Contact us about the friend list</a>", true},
        {R"([{"id":"9","name":"too few fields"}])", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload.toStdString());
        boxes.shown.clear();
        browser->values.clear();
        friendListPayload = c.payload;
        form->Option1->setChecked(c.table);
        form->Option2->setChecked(!c.table);
        form->CmdAddLogin->click();
        ASSERT_TRUE(waitUntil([this] { return boxes.shown.size() == 2; }));
        EXPECT_EQ(boxes.shown[1].prompt,
                  "好友列表页面上没有找到好友列表，没有生成页面（" + kFriends + "）");
        EXPECT_EQ(boxes.shown[1].buttons, MessageBoxes::Buttons::Ok);
        expectIdle();
        EXPECT_FALSE(QFile::exists(pageFile()));
        EXPECT_FALSE(browser->navigations.contains(kNewEntry));
        EXPECT_FALSE(browser->values.contains("editor"));
        EXPECT_EQ(form->LbStatus->text(), boxes.shown[1].prompt);
    }
}

// The login page, the member's home and the friend list are read and left without their
// pictures; the blog page and everything after the task load whole.
TEST_F(TaskFlowTest, ImagesAreSkippedOnlyOnThePagesTheTaskReadsAndLeaves)
{
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "friend table" : "name art");
        resetForm(folder.path());
        form->Option1->setChecked(table);
        std::optional<bool> skippingAtNewEntry;
        onNewEntryLoad = [&] { skippingAtNewEntry = browser->skipImages; };
        form->CmdAddLogin->click();
        ASSERT_TRUE(waitUntil([this] { return doneShown(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(browser->navigations, (QStringList{kLogin, kFriends, kNewEntry}));
        EXPECT_EQ(browser->skipImagesAtNavigation, (QList<bool>{true, true, false}));
        EXPECT_EQ(skippingAtNewEntry, false);
        EXPECT_FALSE(browser->skipImages);
        boxes.shown.clear();
    }
}

TEST_F(TaskFlowTest, EveryOtherEndOfATaskLoadsImagesAgain)
{
    struct Case
    {
        const char* end;
        std::function<void()> lead; // from a started task to its end
        bool showsAuthorPage;
    };
    const Case cases[] = {
        {"stop", [this] { form->CmdAddLogin->click(); }, true},
        {"login given up",
         [this] {
             form->TxtPassWord->setText("wrong");
             browser->autoComplete = true;
             browser->completeLoad();
             waitUntil([this] { return !form->task().flags().bBusy; });
         },
         true},
        {"generation failed", // the font goes last: later cases would miss it
         [this] {
             QFile::remove(folder.filePath("HZK16"));
             browser->autoComplete = true;
             browser->completeLoad();
             waitUntil([this] { return !form->task().flags().bBusy; });
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        resetForm(folder.path());
        browser->autoComplete = false;
        form->CmdAddLogin->click();
        ASSERT_TRUE(browser->skipImages);
        c.lead();
        expectIdle();
        EXPECT_FALSE(browser->skipImages);
        if (c.showsAuthorPage) {
            EXPECT_EQ(browser->navigations.last(), SiteEndpoints::authorHomePage());
            EXPECT_FALSE(browser->skipImagesAtNavigation.last());
        }
        while (browser->pendingLoads() > 0)
            browser->completeLoad();
        EXPECT_FALSE(browser->skipImages);
    }
}

// The browser answers the page's questions silently only while a task runs. However the task
// ends (done, failed, stopped, the login given up), the browser is the user's again: at once
// for a task that ends on its page, after the page a stopped task goes to has loaded.
TEST_F(TaskFlowTest, EveryEndOfATaskHandsTheBrowserBackToTheUser)
{
    struct Case
    {
        const char* end;
        std::function<void()> lead; // from the login page of a started task to its end
    };
    const auto runOn = [this] {
        browser->autoComplete = true;
        browser->completeLoad();
    };
    const Case cases[] = {
        {"done", [&] { runOn(); }},
        {"stop", [this] { form->CmdAddLogin->click(); }},
        {"login given up",
         [&] {
             form->TxtPassWord->setText("wrong");
             runOn();
         }},
        {"failed load",
         [&] {
             browser->failureFor = [](const QString& url) -> std::optional<LoadFailure> {
                 if (url == kFriends)
                     return LoadFailure{LoadFailure::Kind::HttpStatus, 500, "HTTP error"};
                 return std::nullopt;
             };
             runOn();
         }},
        {"generation failed", // the font goes last: later cases would miss it
         [&] {
             QFile::remove(folder.filePath("HZK16"));
             runOn();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        resetForm(folder.path());
        EXPECT_FALSE(browser->silent()) << "the start page is the user's";
        browser->autoComplete = false;
        form->CmdAddLogin->click();
        browser->completeLoad(); // the login page: the task's first
        EXPECT_TRUE(browser->silent());
        c.lead();
        ASSERT_TRUE(waitUntil([this] { return !form->task().flags().bBusy; }));
        while (browser->pendingLoads() > 0)
            browser->completeLoad();
        QCoreApplication::processEvents();
        EXPECT_FALSE(browser->silent());
    }
}

LoadFailure refused()
{
    return {LoadFailure::Kind::Network, -102, "net::ERR_CONNECTION_REFUSED"};
}

LoadFailure httpStatus(int status)
{
    return {LoadFailure::Kind::HttpStatus, status, "HTTP error"};
}

// A failed load of a page the task opened ends the task in the idle state with a message
// naming the step, the reason and the address; the error page is neither classified nor read.
TEST_F(TaskFlowTest, FailedLoadAtEachStepEndsTheTaskInIdle)
{
    const QString keptFile =
        "\r\n生成的页面保存在 %1（GBK 编码），可以打开后复制，手工粘贴到日志编辑器中。";
    const struct
    {
        const char* what;
        QString failingUrl;
        LoadFailure failure;
        bool friendTable;
        QString message; // %1: the page file
        int loginTries;
        bool pageFileKept;
    } cases[] = {
        {"site down", kLogin, refused(), false,
         "无法打开登录页面：连接被拒绝（http://site.test/GLogin.do）", 0, false},
        {"login page 502", kLogin, httpStatus(502), false,
         "无法打开登录页面：服务器返回 HTTP 502（http://site.test/GLogin.do）", 0, false},
        {"home after login",
         kHome,
         {LoadFailure::Kind::Network, -101, ""},
         false,
         "无法登录：连接被重置（http://site.test/home）",
         1,
         false},
        {"friend list 500", kFriends, httpStatus(500), false,
         "无法打开好友列表页面：服务器返回 HTTP 500（http://site.test/myfriendlistx.do）", 1,
         false},
        {"dropped friend list",
         kFriends,
         {LoadFailure::Kind::Network, -324, ""},
         true,
         "无法打开好友列表页面：服务器未作应答就关闭了连接（http://site.test/myfriendlistx.do）",
         1,
         false},
        {"new entry 503, name art", kNewEntry, httpStatus(503), false,
         "无法打开发表日志页面：服务器返回 HTTP 503（http://site.test/NewEntry.do）" + keptFile, 1,
         true},
        {"new entry 503, after the hand-over", kNewEntry, httpStatus(503), true,
         "无法打开发表日志页面：服务器返回 HTTP 503（http://site.test/NewEntry.do）" + keptFile, 1,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(pageFile());
        boxes.shown.clear();
        browser->navigations.clear();
        form->Option1->setChecked(c.friendTable);
        form->Option2->setChecked(!c.friendTable);
        browser->failureFor = [&c](const QString& url) {
            return url == c.failingUrl ? std::optional(c.failure) : std::nullopt;
        };
        form->CmdAddLogin->click();
        ASSERT_TRUE(waitUntil([this] { return boxes.shown.size() == 2; }));
        QCoreApplication::processEvents();

        const QString message = QString(c.message).arg(pageFile());
        EXPECT_EQ(boxes.shown[1].prompt, message);
        EXPECT_EQ(boxes.shown[1].buttons, MessageBoxes::Buttons::Ok);
        expectIdle();
        EXPECT_FALSE(form->task().TimerStart->isActive());
        EXPECT_FALSE(form->task().TimerShow->isActive());
        EXPECT_EQ(form->task().flags().nLoginTries, c.loginTries)
            << "a failed load is no wrong password";
        EXPECT_EQ(QFile::exists(pageFile()), c.pageFileKept);
        EXPECT_FALSE(browser->values.contains("editor"));
        EXPECT_FALSE(doneShown());
        EXPECT_EQ(form->LbStatus->text(), QString(message).replace("\r\n", " "));
        EXPECT_FALSE(browser->navigations.contains(SiteEndpoints::authorHomePage()))
            << "the error page stays in view";
    }
}

// Once the task has ended, failing pages are the user's own browsing: nothing is said.
TEST_F(TaskFlowTest, FailedLoadsAfterTheTaskAreLeftAlone)
{
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] { return doneShown(); }));
    QCoreApplication::processEvents();
    const qsizetype shownBefore = boxes.shown.size();
    browser->failureFor = [](const QString&) { return std::optional(httpStatus(404)); };
    browser->Navigate("http://site.test/myfriendlistx.do?page=2");
    ASSERT_TRUE(waitUntil([this] { return browser->pendingLoads() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.shown.size(), shownBefore);
    EXPECT_EQ(form->LbStatus->text(), "日志已填好，请检查后点击发布");
}

class PageTimeoutTest : public TaskFlowTest
{
protected:
    PageTimeoutTest()
    {
        form->task().setPageTimeout(1);
        browser->autoComplete = false;
    }

    QString question(const QString& action, const QString& url) const
    {
        return action + "已等待 1 秒，页面仍未打开（" + url +
               "）。\r\n可以继续等待，或者终止任务。";
    }
};

// The question comes after the bound; "继续等待" starts the bound again, "终止任务" stops the
// task as the stop button does.
TEST_F(PageTimeoutTest, AsksAfterTheBoundAndKeepsWaitingOrStops)
{
    boxes.choices = {0, 1};
    QElapsedTimer clock;
    clock.start();
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] { return boxes.shown.size() == 3; }, 20000));
    EXPECT_GE(clock.elapsed(), 1900) << "asked again only after a second bound";
    for (int i : {1, 2}) {
        EXPECT_EQ(boxes.shown[i].prompt, question("打开登录页面", kLogin));
        EXPECT_EQ(boxes.shown[i].choices, (QStringList{"继续等待", "终止任务"}));
        EXPECT_EQ(boxes.shown[i].title, "");
    }
    expectIdle();
    EXPECT_EQ(browser->navigations.last(), SiteEndpoints::authorHomePage());
    EXPECT_EQ(form->LbStatus->text(), "就绪");
    // Stopped: no further question.
    QTest::qWait(1500);
    EXPECT_EQ(boxes.shown.size(), 3);
}

// Pages that arrive keep the task from asking; while asked, an arriving page makes the answer moot.
TEST_F(PageTimeoutTest, APageArrivingWhileAskedKeepsTheTaskGoing)
{
    boxes.choices = {1};
    boxes.whileOpen = [this](const FakeMessageBoxes::Shown& box) {
        if (!box.choices.isEmpty())
            browser->completeLoad(); // the login page arrives
    };
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] { return boxes.shown.size() == 2; }, 20000));
    EXPECT_TRUE(form->task().flags().bBusy);
    EXPECT_EQ(form->CmdAddLogin->text(), "终止任务");
    EXPECT_EQ(form->task().flags().nLoginTries, 1);
}

// A login page without its form: the submission leads nowhere, and the bound ends the wait.
TEST_F(PageTimeoutTest, LoginPageWithoutAFormEndsAtTheBound)
{
    browser->autoComplete = true;
    browser->pageFor = [](const QString& url) { return FakePage{url, {}, "<p>maintenance</p>"}; };
    boxes.choices = {1};
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] { return boxes.shown.size() == 2; }, 20000));
    EXPECT_EQ(boxes.shown[1].prompt, question("登录", kLogin));
    expectIdle();
}

// The editor must hold the page before the page file goes and the closing message comes.
TEST_F(TaskFlowTest, AddNewThatCannotFillTheEditorKeepsThePageFile)
{
    const QString kept = "\r\n生成的页面保存在 " + pageFile() +
                         "（GBK 编码），可以打开后复制，手工粘贴到日志编辑器中。";
    const struct
    {
        const char* what;
        QStringList elements;
        std::function<QString(const QString&, const QString&)> stored;
        QString failure; // %1, %2: the lengths
    } cases[] = {
        {"no editor", {"Title"}, nullptr, "页面上没有编辑框（editor）"},
        {"no title, no editor",
         {},
         nullptr,
         "页面上没有标题栏（Title）；页面上没有编辑框（editor）"},
        {"editor cut short",
         {"Title", "editor"},
         [](const QString& name, const QString& text) {
             return name == "editor" ? text.left(100) : text;
         },
         "编辑框中的内容与生成的页面不符（应为 %1 个字符，实为 100 个字符）"},
        {"editor changed",
         {"Title", "editor"},
         [](const QString& name, const QString& text) {
             return name == "editor" ? QString(text).replace("td", "TD") : text;
         },
         "编辑框中的内容与生成的页面不符（应为 %1 个字符，实为 %1 个字符）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.shown.clear();
        QFile::remove(pageFile());
        QString entry;
        onNewEntryLoad = [&] {
            entry = QString::fromStdString(
                readEntryText(QFile::encodeName(pageFile()).toStdString()).value_or(""));
        };
        browser->pageFor = [&](const QString& url) {
            FakePage page = pageFor(url);
            if (url == kNewEntry)
                page.elements = c.elements;
            return page;
        };
        browser->storedValue = c.stored;
        form->CmdAddLogin->click();
        ASSERT_TRUE(waitUntil([this] { return boxes.shown.size() == 2; }));
        QCoreApplication::processEvents();

        const QString failure = QString(c.failure).arg(entry.size());
        EXPECT_EQ(boxes.shown[1].prompt, "日志没有填好：" + failure + "。" + kept);
        EXPECT_TRUE(QFile::exists(pageFile()));
        EXPECT_FALSE(doneShown());
        EXPECT_FALSE(form->task().TimerShow->isActive());
        expectIdle();
    }
}

// What the status bar says as the task walks the site.
TEST_F(TaskFlowTest, StatusBarFollowsTheSteps)
{
    browser->autoComplete = false;
    QString statusAtNewEntryRequest;
    browser->onNavigate = [&](const QString& url) {
        if (url == kNewEntry)
            statusAtNewEntryRequest = form->LbStatus->text();
    };
    EXPECT_EQ(form->LbStatus->text(), "就绪");
    form->CmdAddLogin->click();
    EXPECT_EQ(form->LbStatus->text(), "正在打开登录页面…");
    browser->completeLoad();
    EXPECT_EQ(form->LbStatus->text(), "正在登录（第 1 次尝试）…");
    browser->completeLoad();
    EXPECT_EQ(form->LbStatus->text(), "正在打开好友列表页面… 0%");
    emit browser->LoadProgress(45);
    EXPECT_EQ(form->LbStatus->text(), "正在打开好友列表页面… 45%");
    browser->completeLoad();
    ASSERT_TRUE(waitUntil([this] { return form->task().flags().bGenerated; }));
    EXPECT_EQ(statusAtNewEntryRequest, "已读取 3 位好友，正在生成页面");
    EXPECT_EQ(form->LbStatus->text(), "正在打开发表日志页面…");
    emit browser->LoadProgress(80);
    EXPECT_EQ(form->LbStatus->text(), "正在打开发表日志页面…");
    browser->completeLoad();
    EXPECT_EQ(form->LbStatus->text(), "日志已填好，请检查后点击发布");
    form->CmdAddLogin->click();
    EXPECT_EQ(form->LbStatus->text(), "正在打开登录页面…");
    form->CmdAddLogin->click(); // stop
    EXPECT_EQ(form->LbStatus->text(), "就绪");
}

} // namespace

// Two windows at once (two programs, or two in one) each write, read back and delete their own
// page file: a task in one leaves the other's alone.
TEST_F(TaskFlowTest, EachWindowHasAPageFileOfItsOwn)
{
    FakeMessageBoxes otherBoxes;
    FormMain other(new FakeBrowser, otherBoxes, withBase(builtInProfile(), "http://site.test"),
                   folder.path());
    ASSERT_NE(other.task().pageFilePath(), form->task().pageFilePath());
    EXPECT_EQ(QFileInfo(other.task().pageFilePath()).absolutePath(),
              QFileInfo(form->task().pageFilePath()).absolutePath());
    QFile othersPage(other.task().pageFilePath());
    ASSERT_TRUE(othersPage.open(QIODevice::WriteOnly));
    othersPage.write("<p>the other window's page</p>");
    othersPage.close();

    form->Option1->setChecked(true);
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] { return doneShown(); }));
    EXPECT_TRUE(browser->values.value("editor").contains("张3")) << "its own page";
    EXPECT_FALSE(QFile::exists(form->task().pageFilePath()));
    ASSERT_TRUE(othersPage.open(QIODevice::ReadOnly)) << "the other's page is still there";
    EXPECT_EQ(othersPage.readAll(), "<p>the other window's page</p>");
}

// A login page whose own script empties the password field whenever it gets a turn (as
// WordPress's does after a timeout) still receives the password with the form, task after task
// in one window: the fill and the submission are one step of the page.
TEST_F(TaskFlowTest, ThePasswordGoesOutWithTheFormThoughThePageEmptiesIt)
{
    browser->pageTurn = [](QMap<QString, QString>& values) {
        if (values.contains("password"))
            values["password"].clear();
    };
    for (int task = 1; task <= 3; ++task) {
        SCOPED_TRACE(task);
        boxes.shown.clear();
        browser->submissions.clear();
        form->CmdAddLogin->click();
        ASSERT_TRUE(waitUntil([this] { return doneShown(); }));
        ASSERT_EQ(browser->submissions.size(), 1) << "one login, accepted";
        EXPECT_EQ(browser->submissions[0].value("password"), kPassword);
        EXPECT_EQ(browser->submissions[0].value("email"), "me@site.test");
        expectIdle();
    }
}

namespace {

// "终止任务" at each step of a task: the task is idle at once, nothing it asked for happens after
// it (no page asked for, no generation, nothing written into the editor, no closing message), it
// leaves no page file, and a start pressed at once completes the next task on its first try.
// Each step is reached with the loads held, the stop pressed there, and every load still under
// way let in afterwards.
TEST_F(TaskFlowTest, AStopAtEveryStepEndsTheTaskThereAndTheNextStartWorks)
{
    struct Step
    {
        const char* name;
        std::function<void()> reach;
    };
    const auto processEvents = [] {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30)
            QCoreApplication::processEvents();
    };
    const Step steps[] = {
        {"the login page loading", [] {}},
        {"the login sent", [this] { browser->completeLoad(); }},
        {"the home page loading",
         [this] {
             browser->completeLoad();
             browser->commitLoad();
         }},
        {"the friend list loading",
         [this] {
             browser->completeLoad();
             browser->completeLoad();
         }},
        {"generation armed",
         [this] {
             for (int load = 0; load < 3; ++load)
                 browser->completeLoad();
             ASSERT_TRUE(form->task().TimerStart->isActive());
         }},
        {"the editor loading",
         [&] {
             for (int load = 0; load < 3; ++load)
                 browser->completeLoad();
             processEvents();
             ASSERT_EQ(browser->navigations.last(), kNewEntry);
             ASSERT_TRUE(QFile::exists(pageFile()));
         }},
        // The user's stop lands while the page takes the title, before the entry goes in.
        {"the fill",
         [&] {
             browser->userTurn = [this](const QString& call, const QString& element) {
                 if (call == "setValue" && element == "Title" && form->task().flags().bBusy)
                     form->CmdAddLogin->click();
             };
             for (int load = 0; load < 4; ++load) {
                 browser->completeLoad();
                 processEvents();
             }
             browser->userTurn = nullptr;
             ASSERT_FALSE(form->task().flags().bBusy) << "stopped during the fill";
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        resetForm(folder.path());
        browser->autoComplete = false;
        form->CmdAddLogin->click();
        step.reach();
        boxes.shown.clear();
        // Before any load is let in, which would show another page with fields of its own.
        EXPECT_FALSE(browser->values.contains("editor")) << "nothing written into the editor";

        if (form->task().flags().bBusy)
            form->CmdAddLogin->click();
        expectIdle();
        EXPECT_EQ(browser->navigations.last(), SiteEndpoints::authorHomePage());
        const qsizetype asked = browser->navigations.size();
        for (int load = 0; load < 10 && browser->pendingLoads() > 0; ++load) {
            browser->completeLoad();
            processEvents();
        }
        processEvents();
        EXPECT_EQ(browser->navigations.size(), asked) << "no page asked for after the stop";
        EXPECT_FALSE(browser->values.contains("editor"));
        EXPECT_TRUE(boxes.shown.isEmpty());
        EXPECT_FALSE(QFile::exists(pageFile()));
        expectIdle();

        browser->navigations.clear();
        browser->autoComplete = true;
        form->CmdAddLogin->click();
        ASSERT_TRUE(waitUntil([this] { return doneShown(); }));
        EXPECT_EQ(browser->navigations, (QStringList{kLogin, kFriends, kNewEntry}));
        EXPECT_EQ(form->task().flags().nLoginTries, 1) << "logged in at the first try";
    }
}

} // namespace
