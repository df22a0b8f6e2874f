// The task without a window: the controller over a scripted browser and a fake of the window
// as the task sees it. What the window shows is read from the fake; what the controls hold is
// set on it, and read by the task only when it needs it.
#include "task/TaskController.h"
#include "FakeBrowser.h"
#include "FakeMessageBoxes.h"
#include "FakeTaskView.h"
#include "WaitUntil.h"
#include "automation/SiteEndpoints.h"
#include "automation/TaskStatus.h"
#include "browser/LoadFailure.h"
#include "publish/BlogEntryFiller.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kLogin = "http://site.test/GLogin.do";
const QString kHome = "http://site.test/home";
const QString kFriends = "http://site.test/myfriendlistx.do";
const QString kNewEntry = "http://site.test/NewEntry.do";

// Three friend records as the friend-list page holds them.
QString threeFriends()
{
    QString text = "[";
    for (int i = 1; i <= 3; ++i)
        text += QString("{\"id\":\"%1\",\"sex\":\"1\",\"online\":\"0\",\"school\":\"x\","
                        "\"name\":\"\\u5f20%1\",\"head\":\"http:\\/\\/img.test\\/%1.png\","
                        "\"groups\":[]},")
                    .arg(i);
    return text + "]";
}

class TaskControllerTest : public testing::Test
{
protected:
    TaskControllerTest()
    {
        EXPECT_TRUE(QFile::copy(NAMEART_FONT, folder.filePath("HZK16")));
        browser.pageFor = [this](const QString& url) -> FakePage {
            if (url == kLogin)
                return {url, {"email", "password", "submit"}, "<p>login</p>"};
            if (url == kFriends)
                return {url, {}, threeFriends()};
            if (url == kNewEntry)
                return {url, {"Title", "editor", "publish"}, "<p>form</p>"};
            return {url, {}, "<p></p>"};
        };
        browser.clickLeadsTo = [this](const QString& name) {
            if (name != "submit")
                return QString();
            return browser.values.value("password") == "right" ? kHome : kLogin;
        };
    }

    // The user presses the start button, as the window hands it on.
    void press() { task.CmdAddLogin_Click(); }

    bool closingMessageShown() const
    {
        for (const auto& box : boxes.shown)
            if (box.prompt.startsWith(QString::fromUtf8(TaskController::kDonePrompt)))
                return true;
        return false;
    }

    void expectIdle()
    {
        EXPECT_FALSE(task.flags().bBusy);
        EXPECT_FALSE(view.stopCaption);
        EXPECT_FALSE(view.siteLocked);
    }

    QTemporaryDir folder;
    FakeBrowser browser;
    FakeMessageBoxes boxes;
    FakeTaskView view{withBase(builtInProfile(), "http://site.test")};
    TaskController task{browser, boxes, view, folder.path()};
};

// Start: the confirmation, the login page, the stop caption and the site locked; then the whole
// road to a filled editor and the closing message, the window told each step on the way.
TEST_F(TaskControllerTest, AStartedTaskRunsToTheFilledEditor)
{
    view.request.name = "你好";
    press();
    EXPECT_EQ(boxes.shown.value(0).prompt, TaskController::confirmPrompt());
    EXPECT_EQ(browser.navigations, QStringList{kLogin});
    EXPECT_TRUE(view.stopCaption);
    EXPECT_TRUE(view.siteLocked);
    EXPECT_EQ(view.statuses.last(), TaskStatus::openingLogin());

    ASSERT_TRUE(waitUntil([this] { return closingMessageShown(); }));
    EXPECT_EQ(browser.navigations, (QStringList{kLogin, kFriends, kNewEntry}));
    EXPECT_EQ(browser.values.value("Title"), QString::fromUtf8(kEntryTitle));
    EXPECT_TRUE(browser.values.value("editor").contains("alt='姓名: 张3'"));
    EXPECT_EQ(view.loginAnswers, QList<bool>{true});
    EXPECT_TRUE(view.statuses.contains(TaskStatus::generating(3)));
    EXPECT_EQ(view.statuses.last(), TaskStatus::filled());
    EXPECT_FALSE(view.friendsShown.isEmpty());
    EXPECT_EQ(view.pictureName, "你好") << "the picture is offered under the name drawn";
    EXPECT_FALSE(view.pagePictured.empty());
    EXPECT_FALSE(QFile::exists(task.pageFilePath())) << "the filled editor holds the page";
    expectIdle();
}

// The page file is the task's own, made once: beside the program in a build tree.
TEST_F(TaskControllerTest, ThePageFileIsOneForTheTaskBesideTheProgram)
{
    const QString path = task.pageFilePath();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("temp-"));
    press();
    ASSERT_TRUE(waitUntil([this] { return closingMessageShown(); }));
    EXPECT_EQ(task.pageFilePath(), path);
}

// What the settings boxes hold is read as the page is written, not when the task started: a
// change made while the login runs is in the page.
TEST_F(TaskControllerTest, TheBoxesAreReadWhenThePageIsGenerated)
{
    press();
    view.request.mode = PageMode::FriendTable;
    view.request.perRow = "2";
    ASSERT_TRUE(waitUntil([this] { return closingMessageShown(); }));
    const QString editor = browser.values.value("editor");
    EXPECT_EQ(editor.count("<tr>"), 2) << "three friends, two to a row";
    EXPECT_EQ(view.pictureName, "好友列表");
}

// The caption decides between start and stop, not the task's flags.
TEST_F(TaskControllerTest, TheCaptionDecidesStartOrStop)
{
    struct Case
    {
        bool busy;
        bool stopCaption;
        bool stops;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, true},
                         Case{false, false, false}}) {
        boxes.shown.clear();
        browser.navigations.clear();
        boxes.answers = {MessageBoxes::Answer::Cancel}; // a start goes no further than its question
        task.flags().bBusy = c.busy;
        view.stopCaption = c.stopCaption;
        press();
        EXPECT_EQ(browser.navigations == QStringList{SiteEndpoints::authorHomePage()}, c.stops)
            << c.busy << c.stopCaption;
        EXPECT_EQ(boxes.shown.size(), c.stops ? 0 : 1) << "a start asks first";
    }
}

// A stop ends the task at once: idle, the site free, the author's page asked for; the pages
// still arriving move nothing on, and nothing is filled.
TEST_F(TaskControllerTest, AStopEndsTheTaskAndLaterPagesDoNothing)
{
    browser.autoComplete = false;
    press();
    press();
    expectIdle();
    EXPECT_EQ(view.statuses.last(), TaskStatus::idle());
    EXPECT_EQ(browser.navigations.last(), SiteEndpoints::authorHomePage());
    while (browser.pendingLoads() > 0)
        browser.completeLoad();
    QCoreApplication::processEvents();
    EXPECT_TRUE(browser.clicks.isEmpty()) << "the login page that came after the stop";
    EXPECT_FALSE(task.TimerStart->isActive());
    EXPECT_FALSE(task.waitingForPage());
}

// A failed load ends the task: the message names the step, the status bar keeps the reason, the
// window is idle and no page file is left.
TEST_F(TaskControllerTest, AFailedLoadEndsTheTaskSayingWhy)
{
    browser.failureFor = [](const QString& url) -> std::optional<LoadFailure> {
        if (url == kFriends)
            return LoadFailure{LoadFailure::Kind::HttpStatus, 500, "HTTP error"};
        return std::nullopt;
    };
    press();
    ASSERT_TRUE(waitUntil([this] { return !task.flags().bBusy; }));
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_TRUE(boxes.shown[1].prompt.startsWith("无法打开好友列表页面："));
    EXPECT_TRUE(boxes.shown[1].prompt.endsWith(kFriends + "）"));
    EXPECT_EQ(view.statuses.last(), boxes.shown[1].prompt);
    expectIdle();
    EXPECT_FALSE(QFile::exists(task.pageFilePath()));
}

// Nothing starts without an account or with an address that is none; the user is told why.
TEST_F(TaskControllerTest, AMissingAccountOrABadAddressStartsNothing)
{
    struct Case
    {
        QString account;
        QString password;
        QString address;
        QString message;
    };
    const QString empty = QString::fromUtf8(TaskController::kEmptyAccount);
    for (const Case& c :
         {Case{"", "right", "http://site.test", empty}, Case{"me", "", "http://site.test", empty},
          Case{"me", "right", "ftp://site.test", "站点地址无效：ftp://site.test"}}) {
        boxes.shown.clear();
        view.account = c.account;
        view.password = c.password;
        view.address = c.address;
        press();
        ASSERT_EQ(boxes.shown.size(), 2);
        EXPECT_EQ(boxes.shown[1].prompt, c.message);
        EXPECT_TRUE(browser.navigations.isEmpty());
        EXPECT_FALSE(view.siteLocked);
        EXPECT_FALSE(task.flags().bBusy);
    }
}

} // namespace
