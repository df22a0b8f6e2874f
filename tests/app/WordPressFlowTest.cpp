// The whole task on a WordPress site over a scripted browser: the login and how the site answers
// it, the members through the REST route, and the block editor.
#include "FakeBrowser.h"
#include "FakeMessageBoxes.h"
#include "FakeWordPress.h"
#include "WaitUntil.h"
#include "WordPressProfile.h"
#include "app/FormMain.h"
#include "task/TaskController.h"
#include "automation/SignInPage.h"
#include "automation/SiteEndpoints.h"
#include "automation/TaskStatus.h"
#include "publish/BlogEntryFiller.h"
#include "publish/EntryText.h"
#include "sites/BlockEditor.h"
#include "sites/ClassicEditor.h"
#include "sites/ClassicEntry.h"
#include "sites/ReadingStatus.h"
#include "sites/SiteProfile.h"
#include "sites/WordPressMembers.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kBase = "http://wp.test";
const QString kLogin = kBase + "/wp-login.php";
const QString kConfirm = kBase + "/wp-login.php?action=confirm_admin_email";
const QString kDashboard = kBase + "/wp-admin/";
const QString kNewPost = kBase + "/wp-admin/post-new.php";
const QString kPassword = "right";
const QString kRefusal = "Error: The password you entered for the username admin is incorrect. "
                         "Lost your password?";

class WordPressFlowTest : public testing::Test
{
protected:
    WordPressFlowTest()
    {
        EXPECT_TRUE(QFile::copy(NAMEART_FONT, folder.filePath("HZK16")));
        openWindow(wordPressProfileAt(kBase.toStdString()));
    }

    // The window over a new browser, its loads done and forgotten.
    void openWindow(const SiteProfile& profile)
    {
        browser = new FakeBrowser;
        site.attach(*browser);
        browser->pageFor = [this](const QString& url) { return pageFor(url); };
        // The login pages say what they ask for beyond the account.
        browser->scriptAnswer = [this, wordPress = browser->scriptAnswer](
                                    const QString& script, const QMap<QString, QString>& texts) {
            if (script != SignInPage::script())
                return wordPress(script, texts);
            const bool login = browser->LocationURL() == kLogin;
            QVariantList asked;
            if (login && codeAsked)
                asked << "Verification Code";
            else if (login && question)
                asked << "What colour is the sky?";
            return std::optional<QVariant>(
                QVariantMap{{"userField", login && !codeAsked}, {"asked", asked}});
        };
        browser->clickLeadsTo = [this](const QString& name) {
            if (name != "wp-submit")
                return QString();
            if (question || codeAsked)
                return QString(); // only the user gets past these
            refused = browser->values.value("pwd") != kPassword;
            codeAsked = secondStep && !refused;
            if (codeAsked)
                return kLogin;
            // The page to go to once logged in, where the login form names one.
            const QString next = browser->values.value("redirect_to", kDashboard);
            return refused ? kLogin : (askToConfirm ? kConfirm : next);
        };
        form = std::make_unique<FormMain>(browser, boxes, profile, folder.path());
        QObject::connect(form->task().TimerStart, &QTimer::timeout, form.get(), [this] {
            generatedEntry = QString::fromStdString(
                readEntryText(QFile::encodeName(form->task().pageFilePath()).toStdString())
                    .value_or(""));
        });
        form->task().blogEntryFiller().setEditorReadyBound(300);
        form->TxtUserName->setText("admin");
        form->TxtPassWord->setText(kPassword);
        waitUntil([this] { return browser->pendingLoads() == 0; });
        browser->navigations.clear();
    }

    // The window on a profile whose login names the editor as the page to go to; with
    // loadsByHand, each load waits for the test to commit or complete it.
    void openWindowWhoseLoginOpensTheEditor(bool loadsByHand)
    {
        SiteProfile profile = wordPressProfileAt(kBase.toStdString());
        profile.login.nextField = "redirect_to";
        openWindow(profile);
        browser->autoComplete = !loadsByHand;
    }

    // Starts a task and lets its login page load, whose form goes at once: the editor's load
    // is then pending.
    void startTaskUpToTheLogin()
    {
        const qsizetype sent = browser->submissions.size();
        form->CmdAddLogin->click();
        ASSERT_TRUE(waitUntil([this] { return browser->pendingLoads() == 1; }));
        browser->completeLoad();
        ASSERT_TRUE(waitUntil([&] { return browser->submissions.size() == sent + 1; }));
        ASSERT_EQ(browser->pendingLoads(), 1);
    }

    FakePage pageFor(const QString& url)
    {
        if (url == kLogin && codeAsked)
            return {url, {"authcode", "wp-submit"}, "<p>code</p>"};
        if (url == kLogin) {
            FakePage page{url, {"log", "pwd", "wp-submit", "redirect_to"}, "<p>login</p>"};
            if (refused)
                page.texts["#login_error"] = kRefusal;
            return page;
        }
        if (url == kNewPost && site.classicEditor)
            return {url, {ClassicEditor::kTitleField, ClassicEditor::kContentField}, "<p></p>"};
        return {url, {}, "<p></p>"};
    }

    // Runs a task to its closing message or its failure; returns the last message.
    QString runTask()
    {
        form->CmdAddLogin->click();
        EXPECT_TRUE(waitUntil([this] { return boxes.shown.size() >= 2; }, 20000));
        QCoreApplication::processEvents();
        return boxes.shown.isEmpty() ? QString() : boxes.shown.last().prompt;
    }

    void expectIdle()
    {
        EXPECT_EQ(form->CmdAddLogin->text(), "开始任务");
        EXPECT_FALSE(form->task().flags().bBusy);
    }

    // The program's own page file, beside it.
    QString pageFile() const
    {
        EXPECT_EQ(QFileInfo(form->task().pageFilePath()).absolutePath(),
                  QFileInfo(folder.path()).absoluteFilePath());
        return form->task().pageFilePath();
    }

    // "终止任务" pressed, once in a task; with restartAtOnce, "开始任务" right after it.
    void stop()
    {
        if (stoppedAt)
            return;
        ASSERT_EQ(form->CmdAddLogin->text(), "终止任务");
        form->CmdAddLogin->click();
        stoppedAt = Stopped{browser->navigations.size(), browser->fetchBatches.size()};
        if (restartAtOnce)
            form->CmdAddLogin->click();
    }

    // The stop lands as the task asks the page for that call (a request, a script, a value).
    void stopAtCall(const QString& call, std::function<bool(const QString& about)> matches)
    {
        browser->userTurn = [this, call, matches](const QString& asked, const QString& about) {
            if (asked == call && matches(about))
                stop();
        };
    }

    QTemporaryDir folder;
    FakeMessageBoxes boxes;
    FakeWordPress site;
    FakeBrowser* browser;
    std::unique_ptr<FormMain> form;
    bool refused = false;
    bool askToConfirm = false;
    // The site asks for a code after the password (secondStep), and now does (codeAsked).
    bool secondStep = false;
    bool codeAsked = false;
    // The login form asks a question the task cannot answer.
    bool question = false;
    QString generatedEntry;
    // What the task had asked for when the stop came.
    struct Stopped
    {
        qsizetype navigations;
        qsizetype fetchBatches;
    };
    std::optional<Stopped> stoppedAt;
    bool restartAtOnce = false;
};

// In both modes: every member of the three pages is on the page, and the editor holds it as one
// Custom HTML block; nothing is clicked after the login, so nothing is saved or published.
TEST_F(WordPressFlowTest, TaskFillsTheBlockEditorWithEveryMember)
{
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "friend table" : "name art");
        boxes.shown.clear();
        browser->navigations.clear();
        browser->clicks.clear();
        browser->fetches.clear();
        form->Option1->setChecked(table);
        EXPECT_EQ(runTask(), QString::fromUtf8(TaskController::kDonePrompt));
        EXPECT_EQ(browser->navigations, (QStringList{kLogin, kNewPost}));
        EXPECT_EQ(browser->clicks, QStringList{"wp-submit"});
        EXPECT_EQ(browser->fetches.size(), 5);
        EXPECT_EQ(site.title, QString::fromUtf8(kEntryTitle));
        EXPECT_TRUE(site.content.startsWith("<!-- wp:html -->\n<"));
        EXPECT_TRUE(site.content.endsWith(">\n<!-- /wp:html -->"));
        EXPECT_FALSE(site.content.contains("\r"));
        // The site's profile asks for the markup that holds its shape under a theme.
        EXPECT_TRUE(site.content.contains("table-layout:fixed"));
        EXPECT_FALSE(site.welcomeGuide);
        EXPECT_FALSE(QFile::exists(pageFile()));
        expectIdle();
    }
    // The table has every member once, names decoded and escaped again for the page.
    for (const int k : {1, 100, 101, 250})
        EXPECT_TRUE(
            site.content.contains(QString("<img src='http://wp.test/avatar/%1.png?s=96'").arg(k)))
            << k;
    EXPECT_TRUE(site.content.contains("Tom &amp; Jerry 4"));
    EXPECT_TRUE(site.content.contains("O&#39;Brien 5"));
}

TEST_F(WordPressFlowTest, AWrongPasswordEndsAtOnceWithTheSitesMessage)
{
    form->TxtPassWord->setText("wrong");
    EXPECT_EQ(runTask(), kRefusal);
    EXPECT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(browser->clicks, QStringList{"wp-submit"}) << "no second try";
    EXPECT_EQ(browser->navigations, QStringList{kLogin});
    EXPECT_TRUE(browser->fetches.isEmpty());
    expectIdle();
}

// The page WordPress puts between the login and the dashboard: the session is open, so the
// members are read from there; nothing on it is answered.
TEST_F(WordPressFlowTest, TheAdminEmailConfirmationPageDoesNotStopTheTask)
{
    askToConfirm = true;
    EXPECT_EQ(runTask(), QString::fromUtf8(TaskController::kDonePrompt));
    EXPECT_EQ(browser->clicks, QStringList{"wp-submit"});
    EXPECT_EQ(browser->navigations, (QStringList{kLogin, kNewPost}));
    EXPECT_EQ(form->task().flags().nLoginTries, 1);
    EXPECT_TRUE(site.content.contains("?s=96"));
}

// Failures while reading the members end the task before any page is written.
TEST_F(WordPressFlowTest, MembersThatCannotBeReadEndTheTaskBeforeAnyPage)
{
    const QString second = QString::fromStdString(
        membersPageAddress(kBase.toStdString(), kMembersRoute, kMembersPerPage, 2));
    const struct
    {
        bool administrator;
        QMap<QString, int> statusFor;
        QString message;
    } cases[] = {
        {false, {}, ReadingStatus::membersNotListable("admin")},
        {true, {{second, 500}}, "无法读取成员列表：服务器返回 HTTP 500（" + second + "）"},
    };
    for (const auto& c : cases) {
        boxes.shown.clear();
        browser->navigations.clear();
        site.administrator = c.administrator;
        site.statusFor = c.statusFor;
        EXPECT_EQ(runTask(), c.message);
        EXPECT_EQ(browser->navigations, QStringList{kLogin});
        EXPECT_FALSE(QFile::exists(pageFile()));
        EXPECT_TRUE(site.content.isEmpty());
        expectIdle();
    }
}

// A site with no member to show is no art: in both modes the task ends with the message of a
// page without a friend list, naming the page, and the editor is never opened.
TEST_F(WordPressFlowTest, ASiteWithoutMembersEndsTheTaskWithoutAPage)
{
    site.members = 0;
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "friend table" : "name art");
        boxes.shown.clear();
        browser->navigations.clear();
        form->Option1->setChecked(table);
        form->Option2->setChecked(!table);
        EXPECT_EQ(runTask(), TaskStatus::noFriendList(kDashboard));
        EXPECT_EQ(browser->navigations, QStringList{kLogin});
        EXPECT_FALSE(QFile::exists(pageFile()));
        EXPECT_TRUE(site.content.isEmpty());
        expectIdle();
    }
}

// The members are read while events go on: a stop meanwhile ends the task without a message,
// and what the reading then finds opens no page.
TEST_F(WordPressFlowTest, AStopWhileTheMembersAreReadEndsTheTaskQuietly)
{
    const auto wordPress = browser->fetchAnswer;
    browser->fetchAnswer = [&](const QString& url, const QMap<QString, QString>& headers) {
        if (url.contains("&page=2&") && form->task().flags().bBusy) {
            form->CmdAddLogin->click(); // the page reading them goes with the stop
            return std::optional<FetchAnswer>();
        }
        return wordPress(url, headers);
    };
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] {
        return !form->task().flags().bBusy && browser->pendingLoads() == 0 &&
               browser->LocationURL() == SiteEndpoints::authorHomePage();
    }));
    QTest::qWait(50);
    EXPECT_FALSE(form->task().flags().bGenerated);
    EXPECT_EQ(boxes.shown.size(), 1) << boxes.shown.last().prompt.toStdString();
    EXPECT_EQ(browser->navigations.last(), SiteEndpoints::authorHomePage());
    EXPECT_FALSE(QFile::exists(pageFile()));
    expectIdle();
}

// The page file stays for the user to paste by hand, and the message says why and where.
TEST_F(WordPressFlowTest, AnEditorThatIsNotFilledKeepsThePageFile)
{
    const struct
    {
        int readyAfterAsking;
        std::function<QString(const QString&)> keep;
        QString failure;
    } cases[] = {
        {-1, nullptr, "区块编辑器在 0.3 秒内没有准备好"},
        {1, [](const QString& entry) { return entry.left(entry.size() / 2); },
         "区块编辑器中的内容与生成的页面不符"},
    };
    for (const auto& c : cases) {
        boxes.shown.clear();
        site.readyAfterAsking = c.readyAfterAsking;
        site.readyAsked = 0;
        site.keepContent = c.keep;
        const QString message = runTask();
        EXPECT_TRUE(message.startsWith("日志没有填好：" + c.failure)) << message.toStdString();
        EXPECT_TRUE(message.endsWith(TaskStatus::pageFileKept(pageFile())));
        EXPECT_TRUE(QFile::exists(pageFile()));
        expectIdle();
        QFile::remove(pageFile());
    }
}

// The window's choice of source: the commenters join the members, a guest's link marked as the
// visitors' own, and no e-mail address anywhere on the page or in the status bar.
TEST_F(WordPressFlowTest, TheCommentersChosenInTheWindowJoinTheMembers)
{
    ASSERT_TRUE(form->CmbFriends->isVisibleTo(form.get()));
    site.members = 2;
    site.addComment(0, "Ann <b>&amp;</b>", "ann.secret@mail.test", "javascript:alert(1)");
    site.addComment(0, "Ann", "ANN.secret@mail.test", "https://ann.test/");
    site.addComment(2, "member two", "two.secret@wp.test", "");
    const struct
    {
        const char* source;
        bool members, guest;
    } cases[] = {{"members", true, false}, {"commenters", false, true}, {"all", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        boxes.shown.clear();
        ASSERT_TRUE(form->chooseFriendSource(c.source));
        EXPECT_EQ(runTask(), QString::fromUtf8(TaskController::kDonePrompt));
        EXPECT_EQ(site.content.contains("<img src='http://wp.test/avatar/1.png?s=96'"), c.members);
        EXPECT_TRUE(site.content.contains("<img src='http://wp.test/avatar/2.png?s=96'"));
        EXPECT_EQ(site.content.contains("<a href='https://ann.test/'target='_blank' "
                                        "rel='nofollow ugc'"),
                  c.guest);
        EXPECT_FALSE(site.content.contains("javascript:"));
        EXPECT_FALSE(site.content.contains("secret"));
        EXPECT_FALSE(form->LbStatus->text().contains("secret"));
        expectIdle();
    }
}

// A login that names the editor as the page to go to: the friends are read while the editor
// loads, and it is filled once, whichever of the two ends first, with no navigation of its own.
TEST_F(WordPressFlowTest, TheEditorOpenedByTheLoginIsFilledOnceBothAreDone)
{
    openWindowWhoseLoginOpensTheEditor(true);
    for (const auto& [table, editorFirst] : {std::pair{false, true}, std::pair{false, false},
                                             std::pair{true, true}, std::pair{true, false}}) {
        SCOPED_TRACE(table ? "friend table" : "name art");
        SCOPED_TRACE(editorFirst ? "editor loaded first" : "friends read first");
        form->Option1->setChecked(table);
        form->Option2->setChecked(!table);
        boxes.shown.clear();
        browser->navigations.clear();
        browser->submissions.clear();
        site.content.clear();
        site.readyAsked = 0;
        ASSERT_NO_FATAL_FAILURE(startTaskUpToTheLogin());
        EXPECT_EQ(browser->submissions[0].value("redirect_to"), kNewPost);
        if (editorFirst)
            browser->completeLoad();
        else
            browser->commitLoad();
        EXPECT_FALSE(browser->skipImages) << "the editor is the user's page";
        ASSERT_TRUE(waitUntil([this] { return form->task().flags().bGenerated; }));
        if (!editorFirst) {
            QCoreApplication::processEvents();
            EXPECT_TRUE(site.content.isEmpty()) << "filled before the editor loaded";
            browser->completeLoad();
        }
        ASSERT_TRUE(waitUntil([this] { return boxes.shown.size() >= 2; }, 20000));
        EXPECT_EQ(boxes.shown.last().prompt.toStdString(), TaskController::kDonePrompt);
        EXPECT_EQ(browser->navigations, QStringList{kLogin});
        EXPECT_EQ(browser->pendingLoads(), 0);
        EXPECT_TRUE(site.content.contains("?s=96'"));
        EXPECT_EQ(site.readyAsked, 3) << "the editor is filled once";
        expectIdle();
    }
}

// A reading that fails while the editor the login opened still loads ends the task once that
// load is over, so that a task started at once from the message does not begin over it.
TEST_F(WordPressFlowTest, AFailedReadingEndsOnceTheEditorTheLoginOpenedHasLoaded)
{
    openWindowWhoseLoginOpensTheEditor(true);
    site.administrator = false;
    ASSERT_NO_FATAL_FAILURE(startTaskUpToTheLogin());
    browser->commitLoad(); // the editor, still loading while the members are read
    qsizetype messagesBeforeTheLoad = -1;
    QTimer::singleShot(500, browser, [&] {
        messagesBeforeTheLoad = boxes.shown.size();
        browser->completeLoad();
    });
    ASSERT_TRUE(waitUntil([this] { return boxes.shown.size() >= 2; }));
    EXPECT_EQ(messagesBeforeTheLoad, 1) << "the task's end waits for the editor's load";
    EXPECT_FALSE(browser->fetches.isEmpty());
    EXPECT_EQ(boxes.shown.last().prompt, ReadingStatus::membersNotListable("admin"));
    EXPECT_TRUE(site.content.isEmpty());
    expectIdle();
}

// The page WordPress puts before the page the login names: the editor is opened from there
// once the friends are read.
TEST_F(WordPressFlowTest, TheAdminEmailConfirmationComesBeforeTheEditorTheLoginNamed)
{
    openWindowWhoseLoginOpensTheEditor(false);
    askToConfirm = true;
    EXPECT_EQ(runTask().toStdString(), TaskController::kDonePrompt);
    EXPECT_EQ(browser->navigations, (QStringList{kLogin, kNewPost}));
    EXPECT_TRUE(site.content.contains("?s=96'"));
    expectIdle();
}

// Asked for the commenters of a blog nobody has commented on, the task says so and writes no
// page.
TEST_F(WordPressFlowTest, ABlogWithoutCommentersEndsTheTaskSayingSo)
{
    ASSERT_TRUE(form->chooseFriendSource("commenters"));
    EXPECT_EQ(runTask(), ReadingStatus::noCommenters());
    EXPECT_TRUE(site.content.isEmpty());
    expectIdle();
}

} // namespace

namespace {

// A blog whose new posts open in the classic editor: the task finds it on the page and fills its
// Text view with the page written for a classic post, in both modes.
TEST_F(WordPressFlowTest, TheClassicEditorThePageShowsIsFilledInItsTextView)
{
    site.classicEditor = true;
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "friend table" : "name art");
        boxes.shown.clear();
        form->Option1->setChecked(table);
        EXPECT_EQ(runTask(), QString::fromUtf8(TaskController::kDonePrompt));
        ASSERT_FALSE(generatedEntry.isEmpty());
        EXPECT_EQ(browser->values.value(ClassicEditor::kContentField),
                  QString::fromStdString(classicEntry(generatedEntry.toStdString())));
        EXPECT_EQ(browser->values.value(ClassicEditor::kTitleField),
                  QString::fromUtf8(kEntryTitle));
        EXPECT_TRUE(site.textView);
        EXPECT_TRUE(site.content.isEmpty()) << "nothing of the block editor's";
        EXPECT_FALSE(QFile::exists(pageFile()));
        expectIdle();
    }
}

// An account that may read every comment but not list the members draws the commenters; asked
// for the members it is refused as before.
TEST_F(WordPressFlowTest, AnEditorDrawsTheCommentersButNotTheMembers)
{
    site.administrator = false;
    site.editor = true;
    site.addComment(0, "Ann", "ann@mail.test", "https://ann.test/");
    site.addComment(2, "member two", "two@wp.test", "");
    site.addComment(2, "member two", "two@wp.test", "");
    ASSERT_TRUE(form->chooseFriendSource("commenters"));
    form->Option1->setChecked(true);
    EXPECT_EQ(runTask(), QString::fromUtf8(TaskController::kDonePrompt));
    EXPECT_EQ(generatedEntry.count("<img "), 2) << "one member is one friend";
    EXPECT_EQ(generatedEntry.count("<a href='http://wp.test/?author=2'"), 1);
    boxes.shown.clear();
    ASSERT_TRUE(form->chooseFriendSource("all"));
    EXPECT_EQ(runTask(), ReadingStatus::membersNotListable("admin"));
}

// The site answers the password with a page of its own that asks for a code: the page is the
// user's (its questions shown, the status bar saying so) for as long as they need, the site's
// pages meanwhile theirs to answer; the password is never sent again. Once the site signs them
// in, the task goes on by itself.
TEST_F(WordPressFlowTest, ASecondSignInStepIsTheUsersAndTheTaskGoesOnOnceSignedIn)
{
    openWindowWhoseLoginOpensTheEditor(false);
    secondStep = true;
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] { return form->task().step() == TaskStep::SigningIn; }));
    EXPECT_EQ(form->LbStatus->text(), TaskStatus::finishSigningIn());
    EXPECT_FALSE(browser->silent());
    EXPECT_EQ(browser->imagesLoadedNow, 1) << "the page the user finishes is shown whole";
    EXPECT_EQ(browser->submissions.size(), 1);
    // The code refused: the site shows its form again; the task leaves it to the user.
    browser->showPage(pageFor(kLogin));
    QTest::qWait(100);
    EXPECT_EQ(browser->submissions.size(), 1);
    EXPECT_EQ(browser->clicks, QStringList{"wp-submit"});
    EXPECT_FALSE(browser->silent());
    EXPECT_EQ(boxes.shown.size(), 1) << "only the confirmation";
    // The code accepted: the site opens the page the login named.
    codeAsked = false;
    browser->Navigate(kNewPost);
    ASSERT_TRUE(waitUntil([this] { return boxes.shown.size() >= 2; }, 20000));
    EXPECT_EQ(boxes.shown.last().prompt, QString::fromUtf8(TaskController::kDonePrompt));
    EXPECT_EQ(browser->submissions.size(), 1);
    EXPECT_EQ(form->task().flags().nLoginTries, 1);
    expectIdle();
}

// What the site asks for cannot be answered by the task: with nobody at the window the task ends
// at once naming it, and in the window the user gets the page, the known fields filled, nothing
// submitted. The wait is bounded, and the stop button works meanwhile.
TEST_F(WordPressFlowTest, WhatOnlyTheUserCanAnswerEndsAnUnattendedTaskAndIsBoundedInTheWindow)
{
    const struct
    {
        const char* what;
        bool code;
        QString asked;
        qsizetype submissions;
    } cases[] = {
        {"a code after the password", true, "Verification Code", 1},
        {"a question on the login form", false, "What colour is the sky?", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        secondStep = c.code;
        question = !c.code;
        codeAsked = false;
        browser->submissions.clear();
        browser->clicks.clear();
        boxes.shown.clear();
        form->task().unattended = true;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(runTask(), TaskStatus::signInNeedsUser(c.asked));
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_EQ(browser->submissions.size(), c.submissions);
        expectIdle();

        form->task().unattended = false;
        form->task().setSignInWait(300);
        codeAsked = false;
        browser->submissions.clear();
        browser->values.clear();
        boxes.shown.clear();
        EXPECT_EQ(runTask(), TaskStatus::signInNotFinished(1));
        EXPECT_EQ(browser->submissions.size(), c.submissions);
        if (!c.code) {
            EXPECT_EQ(browser->values.value("log"), "admin");
            EXPECT_EQ(browser->values.value("pwd"), kPassword);
        }
        expectIdle();

        form->task().setSignInWait(60000);
        codeAsked = false;
        boxes.shown.clear();
        form->CmdAddLogin->click();
        ASSERT_TRUE(waitUntil([this] { return form->task().step() == TaskStep::SigningIn; }));
        form->CmdAddLogin->click();
        EXPECT_TRUE(waitUntil([this] { return !form->task().flags().bBusy; }));
        expectIdle();
    }
    question = false;
}

} // namespace

namespace {

// "终止任务" at each step of a task on a WordPress site, pressed as the user would: while a page
// loads, or while the task waits for the site's answer or the editor. The task is idle at once;
// nothing it asked for happens after it (no page, no further request, nothing written into the
// editor, no message); it leaves no page file. The next start completes on its first try,
// whether pressed once the stop has settled or at once, while the stopped step still waits.
TEST_F(WordPressFlowTest, AStopAtEveryStepEndsTheTaskThereAndTheNextStartWorks)
{
    const auto stopSoon = [this](bool now) {
        if (now)
            QTimer::singleShot(0, form.get(), [this] { stop(); });
    };
    struct Step
    {
        const char* name;
        std::function<void()> arrange; // the site as the step needs it, and where the stop lands
    };
    const Step steps[] = {
        {"the login page loading",
         [&] { browser->onNavigate = [&](const QString& url) { stopSoon(url == kLogin); }; }},
        {"the login sent",
         [&] {
             browser->clickLeadsTo = [&, leadsTo = browser->clickLeadsTo](const QString& name) {
                 stopSoon(name == "wp-submit");
                 return leadsTo(name);
             };
         }},
        {"the members being read",
         [&] { stopAtCall("fetch", [](const QString& url) { return url.contains("&page=2&"); }); }},
        {"the comments being read",
         [&] {
             ASSERT_TRUE(form->chooseFriendSource("all"));
             site.addComment(0, "Ann", "ann@mail.test", "https://ann.test/");
             stopAtCall("fetch", [](const QString& url) { return url.contains("/comments"); });
         }},
        {"the editor loading",
         [&] { browser->onNavigate = [&](const QString& url) { stopSoon(url == kNewPost); }; }},
        {"the block editor starting",
         [&] {
             stopAtCall("runScript",
                        [](const QString& script) { return script == BlockEditor::readyScript(); });
         }},
        {"the block editor being filled",
         [&] {
             stopAtCall("setPageText", [](const QString& name) {
                 return name == QString::fromUtf8(BlockEditor::kEntryVariable);
             });
         }},
        {"the classic editor being filled",
         [&] {
             site.classicEditor = true;
             stopAtCall("setValue", [](const QString& field) {
                 return field == QString::fromUtf8(ClassicEditor::kContentField);
             });
         }},
    };
    for (const bool startAtOnce : {false, true}) {
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.name) + (startAtOnce ? ", started again at once" : ""));
            site = FakeWordPress();
            boxes.shown.clear();
            openWindow(wordPressProfileAt(kBase.toStdString()));
            restartAtOnce = startAtOnce;
            stoppedAt.reset();
            step.arrange();
            form->CmdAddLogin->click();
            ASSERT_TRUE(waitUntil([this] { return stoppedAt.has_value(); }, 5000));
            if (startAtOnce) {
                ASSERT_TRUE(waitUntil([this] { return boxes.shown.size() >= 3; }, 20000));
                EXPECT_EQ(boxes.shown.last().prompt.toStdString(), TaskController::kDonePrompt);
            } else {
                waitUntil([this] { return browser->pendingLoads() == 0; }, 500);
                QTest::qWait(50);
                EXPECT_EQ(browser->navigations.size(), stoppedAt->navigations)
                    << "no page asked for after the stop";
                EXPECT_EQ(browser->navigations.last(), SiteEndpoints::authorHomePage());
                EXPECT_EQ(browser->fetchBatches.size(), stoppedAt->fetchBatches)
                    << "no request after the stop";
                EXPECT_EQ(boxes.shown.size(), 1) << boxes.shown.last().prompt.toStdString();
                EXPECT_TRUE(site.content.isEmpty());
                EXPECT_FALSE(browser->values.contains(ClassicEditor::kContentField));
                EXPECT_FALSE(QFile::exists(pageFile()));
                expectIdle();
                boxes.shown.clear();
                EXPECT_EQ(runTask().toStdString(), TaskController::kDonePrompt);
            }
            EXPECT_EQ(form->task().flags().nLoginTries, 1) << "logged in at the first try";
            EXPECT_FALSE(site.content.isEmpty() && browser->values.value("content").isEmpty())
                << "the next task filled the editor";
            EXPECT_FALSE(QFile::exists(pageFile()));
            expectIdle();
        }
    }
}

} // namespace
