// Whole tasks for real: the window, the embedded browser and the simulated site, offscreen.
#include "FakeMessageBoxes.h"
#include "SavedPicture.h"
#include "SiteProcess.h"
#include "UserAtThePage.h"
#include "WaitUntil.h"
#include "app/FormMain.h"
#include "app/PictureSaver.h"
#include "task/TaskController.h"
#include "automation/SiteEndpoints.h"
#include "browser/WebEngineBrowser.h"
#include "generate/ProgramFiles.h"
#include "publish/BlogEntryFiller.h"
#include "publish/EntryText.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

constexpr int kTaskTimeoutMs = 90000;
const QString kUnsetAnswer = "<no answer>";

class EndToEndTest : public testing::Test
{
protected:
    void startSite(const QStringList& arguments)
    {
        site = std::make_unique<SiteProcess>(arguments);
        ASSERT_TRUE(site->started());
        openWindow(site->base());
    }

    // The window on the site at base. Connected after the window's own handlers: each page's
    // status is the one its handling left, and the page file has just been written when the
    // generation timer's slot here runs (AddNew has not deleted it yet).
    void openWindow(const QString& base)
    {
        ASSERT_TRUE(QFile::copy(NAMEART_FONT, folder.filePath("HZK16")));
        form = std::make_unique<FormMain>(new WebEngineBrowser(nullptr), boxes,
                                          withBase(builtInProfile(), base.toStdString()),
                                          folder.path());
        form->TxtUserName->setText("demo@nameart.test");
        form->TxtPassWord->setText("demo123");
        form->show();
        QObject::connect(form->WebMain, &Browser::DocumentComplete, form.get(),
                         [this](const QString& url) {
                             loads << url;
                             statuses << form->LbStatus->text();
                         });
        QObject::connect(form->task().TimerStart, &QTimer::timeout, form.get(), [this] {
            statuses << form->LbStatus->text();
            generatedEntry = QString::fromStdString(
                readEntryText(QFile::encodeName(form->task().pageFilePath()).toStdString())
                    .value_or(""));
        });
        ASSERT_TRUE(waitUntil([this] { return !form->WebMain->Busy() && !loads.isEmpty(); }));
        statuses.clear();
    }

    bool shown(const QString& prompt) const
    {
        return std::any_of(boxes.shown.begin(), boxes.shown.end(),
                           [&](const auto& box) { return box.prompt == prompt; });
    }

    bool waitForMessage(const QString& prompt, int timeoutMs = kTaskTimeoutMs)
    {
        return waitUntil([&] { return shown(prompt); }, timeoutMs);
    }

    QString evaluate(const QString& script)
    {
        auto* view = qobject_cast<QWebEngineView*>(form->WebMain->widget());
        QString answer = kUnsetAnswer;
        view->page()->runJavaScript(script,
                                    [&](const QVariant& value) { answer = value.toString(); });
        waitUntil([&] { return answer != kUnsetAnswer; });
        return answer;
    }

    QString editorText() { return evaluate("document.getElementsByName('editor')[0].value"); }

    // Publishes the entry as the user would, and counts the avatars the published page shows.
    int publishAndCountLinkedAvatars()
    {
        const int before = int(loads.size());
        EXPECT_TRUE(form->WebMain->Click("publish"));
        EXPECT_TRUE(waitUntil([&] { return loads.size() > before && !form->WebMain->Busy(); }));
        EXPECT_TRUE(form->WebMain->LocationURL().contains("/blog/entry"))
            << form->WebMain->LocationURL().toStdString() << " after "
            << loads.join(" ").toStdString();
        // Wait for every avatar image to arrive before counting what is shown.
        waitUntil([&] {
            return evaluate("Array.from(document.images).every(i => i.complete)") == "true";
        });
        return evaluate("document.querySelectorAll(\"a[href*='/profile.do?id='] img\").length")
            .toInt();
    }

    void expectIdle()
    {
        EXPECT_EQ(form->CmdAddLogin->text(), "开始任务");
        EXPECT_TRUE(form->CmdAddLogin->isEnabled());
        EXPECT_FALSE(form->task().flags().bBusy);
    }

    QTemporaryDir folder;
    FakeMessageBoxes boxes;
    std::unique_ptr<SiteProcess> site;
    std::unique_ptr<FormMain> form;
    QStringList loads;
    QStringList statuses;   // the status bar's text after each page and after generation
    QString generatedEntry; // the page file's text as AddNew reads it
};

const QString kDone = QString::fromUtf8(TaskController::kDonePrompt);

TEST_F(EndToEndTest, NameArtWithThreeHundredFriends)
{
    startSite({"--friends", "300", "--seed", "7"});
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitForMessage(kDone));

    const QString editor = editorText();
    EXPECT_TRUE(editor.startsWith("<table border='0' cellspacing='0' cellpadding='0' "
                                  "align='center'><tr>友情提示:"));
    EXPECT_TRUE(editor.endsWith("</table>"));
    const int avatars = int(editor.count("<img src='"));
    EXPECT_GT(avatars, 100) << "鹭岚 lights more than a hundred dots";
    EXPECT_EQ(editor.count("<td width='30' height='30'>"), 2 * 256) << "16 rows of 16 dots";
    EXPECT_EQ(evaluate("document.getElementsByName('Title')[0].value"),
              QString::fromUtf8(kEntryTitle));
    EXPECT_FALSE(QFile::exists(folder.filePath("temp.html")));
    EXPECT_EQ(std::count_if(boxes.shown.begin(), boxes.shown.end(),
                            [](const auto& box) { return box.prompt == kDone; }),
              1);
    expectIdle();
    EXPECT_EQ(form->task().flags().nLoginTries, 1);
    EXPECT_TRUE(form->task().flags().bGenerated);

    EXPECT_EQ(editor, generatedEntry);
    ASSERT_EQ(statuses.size(), 5) << statuses.join(" | ").toStdString();
    EXPECT_EQ(statuses[0], "正在登录（第 1 次尝试）…");
    EXPECT_TRUE(statuses[1].startsWith("正在打开好友列表页面… ")) << statuses[1].toStdString();
    EXPECT_EQ(statuses[2], "正在打开好友列表页面… 100%");
    EXPECT_EQ(statuses[3], "正在打开发表日志页面…");
    EXPECT_EQ(statuses[4], "日志已填好，请检查后点击发布");

    EXPECT_EQ(publishAndCountLinkedAvatars(), avatars);
}

// The window as a user has it: the start page has loaded and sat idle a few seconds before the
// first press. The first page of a task then comes in a renderer process of its own, the start
// page being the program's own; the login page's answers must arrive all the same. Tasks in a
// row, after the idle start page, after a finished task, after a stopped one and after a login
// given up (both of which went back to the start page), each ending with the editor read back
// whole; a page that does not answer fails the task with its message.
TEST_F(EndToEndTest, TasksInARowFromAnIdleWindow)
{
    startSite({"--friends", "300", "--seed", "5"});
    ASSERT_EQ(form->WebMain->LocationURL(), SiteEndpoints::authorHomePage());
    QTest::qWait(3000);
    const auto backOnTheStartPage = [this] {
        return waitUntil([this] {
            return !form->WebMain->Busy() &&
                   form->WebMain->LocationURL() == SiteEndpoints::authorHomePage();
        });
    };
    const std::function<void()> before[] = {
        [] {},
        [] {},
        [&] {
            form->CmdAddLogin->click();
            ASSERT_TRUE(waitUntil([this] { return form->task().flags().nLoginTries == 1; }));
            form->CmdAddLogin->click(); // stop
            ASSERT_TRUE(backOnTheStartPage());
            QTest::qWait(2000);
        },
        [&] {
            form->TxtPassWord->setText("wrong");
            form->CmdAddLogin->click();
            ASSERT_TRUE(waitForMessage("用户名或者密码错误！"));
            form->TxtPassWord->setText("demo123");
            ASSERT_TRUE(backOnTheStartPage());
            QTest::qWait(2000);
        },
    };
    for (int task = 0; task < int(std::size(before)); ++task) {
        SCOPED_TRACE(task + 1);
        before[task]();
        boxes.shown.clear();
        generatedEntry.clear();
        form->CmdAddLogin->click();
        ASSERT_TRUE(waitUntil([this] { return boxes.shown.size() == 2; }, kTaskTimeoutMs));
        ASSERT_TRUE(boxes.shown[1].prompt == kDone) << boxes.shown[1].prompt.toStdString();
        EXPECT_GT(generatedEntry.size(), 10000);
        EXPECT_TRUE(editorText() == generatedEntry) << "the editor holds the whole page";
        EXPECT_FALSE(QFile::exists(form->task().pageFilePath()));
        expectIdle();
    }
}

// Standard error of the program as an installed user runs it on a desktop (an X display, no
// logging rules or engine flags of ours in the environment), in an unattended task.
QStringList programErrorLines(const QString& base, const QStringList& extra)
{
    QTemporaryDir shots;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_LOGGING_RULES");
    environment.remove("QTWEBENGINE_CHROMIUM_FLAGS");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    program.setProcessEnvironment(environment);
    program.start("xvfb-run",
                  QStringList{"-a", "-s", "-screen 0 1280x800x24", NAMEART_PROGRAM, "--site", base,
                              "--email", "demo@nameart.test", "--password", "demo123", "--auto",
                              "--screenshots", shots.path()} +
                      extra);
    EXPECT_TRUE(program.waitForFinished(kTaskTimeoutMs));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    return QString::fromUtf8(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
}

// Without --verbose nothing about the task, nor the engine's start-up chatter; with it, each
// page of the task asked for and arrived with its status and size, each step's beginning and
// end, every line stamped with its time.
TEST(ProgramOutput, StandardErrorTellsTheTaskOnlyWhenAskedFor)
{
    const SiteProcess site({"--friends", "20"});
    ASSERT_TRUE(site.started());
    const QStringList quiet = programErrorLines(site.base(), {});
    EXPECT_TRUE(quiet.isEmpty()) << quiet.join('\n').toStdString();

    const QStringList verbose = programErrorLines(site.base(), {"--verbose"});
    const QRegularExpression stamped(R"(^nameart: +\d+\.\d{3} s  (.*)$)");
    QStringList trace;
    for (const QString& line : verbose) {
        const QRegularExpressionMatch match = stamped.match(line);
        if (match.hasMatch())
            trace << match.captured(1).replace(site.base(), "SITE");
    }
    // Only the site's pages: Qt 6.8 traces the window's own first page (qrc:) as well.
    const QStringList asked = trace.filter("page asked for: ").filter(" SITE/");
    const QStringList expectedAsked{"GET SITE/GLogin.do", "POST SITE/GLogin.do", "GET SITE/home",
                                    "GET SITE/myfriendlistx.do", "GET SITE/NewEntry.do"};
    ASSERT_GE(asked.size(), expectedAsked.size()) << trace.join('\n').toStdString();
    for (qsizetype i = 0; i < expectedAsked.size(); ++i)
        EXPECT_EQ(asked[i], "page asked for: " + expectedAsked[i]);
    const QRegularExpression arrived(R"(^page arrived: SITE/(\S+)  status ok  (\d+) bytes, .*)");
    QStringList arrivedPages;
    for (const QString& line : trace.filter("page arrived: ").filter(": SITE/")) {
        const QRegularExpressionMatch match = arrived.match(line);
        EXPECT_TRUE(match.hasMatch()) << line.toStdString();
        EXPECT_GT(match.captured(2).toInt(), 100) << line.toStdString();
        arrivedPages << match.captured(1);
    }
    EXPECT_EQ(arrivedPages.mid(0, 4),
              (QStringList{"GLogin.do", "home", "myfriendlistx.do", "NewEntry.do"}));
    QStringList steps;
    for (const QString& line : trace)
        if (line.startsWith("step ") || line.startsWith("task "))
            steps << QString(line).remove(QRegularExpression(" \\(\\d+ ms\\)$"));
    EXPECT_EQ(
        steps,
        (QStringList{"task started", "step began: opening the login page",
                     "step ended: opening the login page", "step began: logging in",
                     "step ended: logging in", "step began: opening the friend list",
                     "step ended: opening the friend list", "step began: generating the page",
                     "step ended: generating the page", "step began: opening the new-entry page",
                     "step ended: opening the new-entry page", "step began: filling the editor",
                     "step ended: filling the editor", "task ended: closing message shown"}))
        << trace.join('\n').toStdString();
    // The engine's own lines pass too (which ones depends on its version).
    EXPECT_TRUE(std::any_of(verbose.begin(), verbose.end(), [](const QString& line) {
        return !line.startsWith("nameart:");
    })) << "the engine's own lines too";
}

// As from a cron job or a remote shell: no display and nothing set for Qt or the engine. The
// unattended task runs off screen, and its screenshots and the page's picture are drawn.
TEST(ProgramOutput, AutoWithoutADisplayRunsOffScreen)
{
    const SiteProcess site({"--friends", "20"});
    ASSERT_TRUE(site.started());
    QTemporaryDir home;
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/bin:/bin");
    environment.insert("HOME", home.path());
    environment.insert("LANG", "C.UTF-8"); // else Qt 6.8 says its word on the locale
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(NAMEART_PROGRAM, {"--site", site.base(), "--email", "demo@nameart.test",
                                    "--password", "demo123", "--auto", "--screenshots",
                                    home.filePath("shots"), "--png", home.filePath("page.png")});
    ASSERT_TRUE(program.waitForFinished(kTaskTimeoutMs));
    const std::string errors = program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors;
    EXPECT_EQ(program.exitCode(), 0) << errors;
    for (const char* picture : {"shots/nameart-editor.png", "shots/nameart-published.png"}) {
        const QImage shot(home.filePath(picture));
        EXPECT_GE(shot.width(), 800) << picture;
        EXPECT_GT(shot.height(), 400) << picture;
    }
    EXPECT_FALSE(QImage(home.filePath("page.png")).isNull());
    // Nothing of the engine's: only nameart's own lines, and Qt's word on the missing runtime
    // folder.
    for (const QString& line : QString::fromStdString(errors).split('\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(line.startsWith("nameart: ") || line.startsWith("QStandardPaths: "))
            << line.toStdString();
}

// The unattended task of the demo account on the site at base, as from a bare shell of a user
// whose home is home: screenshots in home/shots.
void startUnattended(QProcess& program, const QString& home, const QString& base,
                     const QStringList& extra)
{
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/bin:/bin");
    environment.insert("HOME", home);
    environment.insert("LANG", "C.UTF-8");
    program.setProcessEnvironment(environment);
    program.start(NAMEART_PROGRAM,
                  QStringList{"--site", base, "--email", "demo@nameart.test", "--password",
                              "demo123", "--auto", "--screenshots", home + "/shots"} +
                      extra);
}

// A publish whose page fails is no success: the run says why and exits 1, and the screenshot is
// still saved, named as the failed page, not as the published entry.
TEST(ProgramOutput, AutoFailsWhenThePublishedPageFails)
{
    const SiteProcess site({"--friends", "20", "--fail", "/blog/entry=500"});
    ASSERT_TRUE(site.started());
    QTemporaryDir home;
    QProcess program;
    startUnattended(program, home.path(), site.base(), {});
    ASSERT_TRUE(program.waitForFinished(kTaskTimeoutMs));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitCode(), 1) << out.toStdString() << errors.toStdString();
    EXPECT_TRUE(errors.contains(QString::fromUtf8("nameart --auto failed: 无法发布日志：") +
                                QString::fromUtf8("服务器返回 HTTP 500（") + site.base() +
                                "/blog/entry"))
        << errors.toStdString();
    EXPECT_TRUE(out.contains("screenshot of the failed published page: " +
                             home.filePath("shots/nameart-publish-failed.png")))
        << out.toStdString();
    EXPECT_FALSE(QImage(home.filePath("shots/nameart-publish-failed.png")).isNull());
    EXPECT_FALSE(QFile::exists(home.filePath("shots/nameart-published.png")));
    EXPECT_FALSE(QImage(home.filePath("shots/nameart-editor.png")).isNull());
}

QString fetched(const QString& url)
{
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(url)));
    waitUntil([reply] { return reply->isFinished(); }, 30000);
    const QString body = QString::fromUtf8(reply->readAll());
    reply->deleteLater();
    return body;
}

// Two unattended runs of one user started together from one build folder, each against a site
// of its own: each writes, reads back and deletes its own page file, and each site's entry
// holds that site's friends, all of them.
TEST(ProgramOutput, TwoRunsAtOnceEachFillTheirOwnEditor)
{
    const SiteProcess first({"--friends", "23", "--seed", "1"});
    const SiteProcess second({"--friends", "41", "--seed", "2"});
    ASSERT_TRUE(first.started() && second.started());
    QTemporaryDir home;
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const SiteProcess* site : {&first, &second}) {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment environment;
        environment.insert("PATH", "/usr/bin:/bin");
        environment.insert("HOME", home.path());
        environment.insert("LANG", "C.UTF-8");
        program->setProcessEnvironment(environment);
        program->start(NAMEART_PROGRAM,
                       {"--site", site->base(), "--email", "demo@nameart.test", "--password",
                        "demo123", "--auto", "--mode", "table", "--screenshots",
                        home.filePath(site == &first ? "first" : "second")});
        runs.push_back(std::move(program));
    }
    QStringList pageFiles;
    for (const auto& run : runs) {
        ASSERT_TRUE(run->waitForFinished(kTaskTimeoutMs));
        const QString out = QString::fromUtf8(run->readAllStandardOutput());
        EXPECT_EQ(run->exitCode(), 0)
            << out.toStdString() << run->readAllStandardError().toStdString();
        const QRegularExpressionMatch page =
            QRegularExpression(R"(page generated \(\d+ bytes\) in (\S+))").match(out);
        ASSERT_TRUE(page.hasMatch()) << out.toStdString();
        pageFiles << page.captured(1);
        EXPECT_FALSE(QFile::exists(page.captured(1)));
    }
    EXPECT_NE(pageFiles[0], pageFiles[1]);
    EXPECT_EQ(fetched(first.base() + "/blog/entry?id=1").count("/profile.do?id="), 23);
    EXPECT_EQ(fetched(second.base() + "/blog/entry?id=1").count("/profile.do?id="), 41);
}

// The body of a finished reply.
QByteArray bodyOf(QNetworkReply* reply)
{
    waitUntil([reply] { return reply->isFinished(); }, 30000);
    reply->deleteLater();
    return reply->readAll();
}

// The friend-list payload the site gives its demo member: what the task reads, and what
// nameart-gen is given.
QByteArray servedPayload(const QString& base)
{
    QNetworkAccessManager network; // keeps the session's cookie
    QNetworkRequest login(QUrl(base + "/GLogin.do"));
    login.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    bodyOf(network.post(login, "email=demo%40nameart.test&password=demo123"));
    const QByteArray page = bodyOf(network.get(QNetworkRequest(QUrl(base + "/myfriendlistx.do"))));
    const QByteArray start = R"(<script type="text/plain" id="friends">)";
    const qsizetype from = page.indexOf(start) + start.size();
    EXPECT_GE(from, start.size()) << page.toStdString();
    return page.mid(from, page.indexOf("</script>", from) - from);
}

// The page's settings on the command line mean what nameart-gen's mean: an unattended run
// given them writes the very page nameart-gen writes from the same friends with the same
// options. The new-entry page fails, so the run leaves its page file where it says it wrote it.
TEST(ProgramOutput, PageSettingsOfAnUnattendedRunWriteNameartGensPage)
{
    const SiteProcess site({"--friends", "45", "--seed", "3", "--fail", "/NewEntry.do=500"});
    ASSERT_TRUE(site.started());
    QTemporaryDir home;
    QFile payload(home.filePath("payload.txt"));
    ASSERT_TRUE(payload.open(QIODevice::WriteOnly));
    payload.write(servedPayload(site.base()));
    payload.close();
    const QStringList cases[] = {
        {"--width", "24", "--height", "20", "--blank-rows", "2", "--every-friend"},
        {"--mode", "table", "--per-row", "7", "--width", "26"},
    };
    for (const QStringList& settings : cases) {
        QProcess program;
        startUnattended(program, home.path(), site.base(), settings);
        ASSERT_TRUE(program.waitForFinished(kTaskTimeoutMs));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        EXPECT_EQ(program.exitCode(), 1) << "the new-entry page fails";
        const QRegularExpressionMatch written =
            QRegularExpression(R"(page generated \(\d+ bytes\) in (\S+))").match(out);
        ASSERT_TRUE(written.hasMatch()) << out.toStdString();
        QFile page(written.captured(1));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << written.captured(1).toStdString();
        const QByteArray pageBytes = page.readAll();
        page.remove();

        QProcess generator;
        generator.start(NAMEART_GEN,
                        settings + QStringList{"--site", site.base(), payload.fileName()});
        ASSERT_TRUE(generator.waitForFinished(30000));
        EXPECT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
        const QByteArray generated = generator.readAllStandardOutput();
        EXPECT_GT(generated.size(), 1000);
        EXPECT_TRUE(generated == pageBytes) << settings.join(' ').toStdString();
    }
}

// An unattended run started with the environment the tests' runs share.
void startAuto(QProcess& program, const QString& base, const QString& home)
{
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/bin:/bin");
    environment.insert("HOME", home);
    environment.insert("LANG", "C.UTF-8");
    program.setProcessEnvironment(environment);
    program.start(NAMEART_PROGRAM, {"--site", base, "--email", "demo@nameart.test", "--password",
                                    "demo123", "--auto", "--mode", "table"});
}

void makeOlder(const QString& path, std::chrono::hours age)
{
    std::filesystem::last_write_time(QFile::encodeName(path).toStdString(),
                                     std::filesystem::file_time_type::clock::now() - age);
}

// A run killed by a script's time limit while its editor loads leaves its page file. The next
// run works as if nothing had happened, and clears the file away once it is older than a day;
// a younger one stays for the user to open, and so does a running program's.
TEST(ProgramOutput, AKilledRunsPageFileIsClearedByALaterRunAfterADay)
{
    const SiteProcess stalling({"--friends", "20", "--stall", "/NewEntry.do"});
    ASSERT_TRUE(stalling.started());
    QTemporaryDir home;
    QProcess killed;
    startAuto(killed, stalling.base(), home.path());
    const QRegularExpression generated(R"(page generated \(\d+ bytes\) in (\S+))");
    QString out;
    waitUntil(
        [&] {
            out += QString::fromUtf8(killed.readAllStandardOutput());
            return generated.match(out).hasMatch();
        },
        kTaskTimeoutMs);
    const qint64 killedId = killed.processId();
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished());
    const QString left = generated.match(out).captured(1);
    ASSERT_FALSE(left.isEmpty()) << out.toStdString();
    ASSERT_TRUE(QFile::exists(left));

    const QString folder = QFileInfo(left).path();
    // Another file of the killed run, and one of a program that still runs (this test).
    const QString leftToday = folder + "/" + QString::fromStdString(pageFileName(killedId, 0x5eed));
    const QString runningsOwn =
        folder + "/" +
        QString::fromStdString(pageFileName(QCoreApplication::applicationPid(), 0x5eed));
    for (const QString& copy : {leftToday, runningsOwn})
        ASSERT_TRUE(QFile::copy(left, copy));
    makeOlder(left, std::chrono::hours(25));
    makeOlder(leftToday, std::chrono::hours(2));
    makeOlder(runningsOwn, std::chrono::hours(25));

    const SiteProcess site({"--friends", "20"});
    ASSERT_TRUE(site.started());
    QProcess next;
    startAuto(next, site.base(), home.path());
    ASSERT_TRUE(next.waitForFinished(kTaskTimeoutMs));
    EXPECT_EQ(next.exitCode(), 0) << next.readAllStandardOutput().toStdString()
                                  << next.readAllStandardError().toStdString();
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(QFile::exists(leftToday));
    EXPECT_TRUE(QFile::exists(runningsOwn));
    QFile::remove(leftToday);
    QFile::remove(runningsOwn);
}

// Avatars only a logged-in member may fetch reach the picture through the browser's session.
TEST_F(EndToEndTest, PictureOfThePageFetchesAvatarsInTheBrowsersSession)
{
    QString friends;
    for (int id = 101; id <= 110; ++id)
        friends += QString("%1{\"id\": \"%2\", \"name\": \"F%2\", \"head\": "
                           "\"/avatar/%2.svg?plain&login\"}")
                       .arg(friends.isEmpty() ? "" : ",")
                       .arg(id);
    QFile data(folder.filePath("site.json"));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write(("{\"friends\": [" + friends + "]}").toUtf8());
    data.close();
    startSite({"--data", data.fileName()});
    form->TextName->setText("一");
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitForMessage(kDone));

    const std::optional<PictureMaker::Result> saved =
        savePicture(*form, folder.filePath("page.png"));
    ASSERT_TRUE(saved);
    ASSERT_TRUE(saved->saved) << saved->error.toStdString();
    EXPECT_EQ(saved->avatars, 10);
    EXPECT_EQ(saved->failedAvatars, 0) << "the session's cookie came along";
    EXPECT_EQ(saved->greyCells, 0);

    // Without the session the site refuses them.
    PictureMaker outsider;
    std::optional<PictureMaker::Result> refused;
    QObject::connect(&outsider, &PictureMaker::finished,
                     [&](const PictureMaker::Result& result) { refused = result; });
    outsider.start(form->pictureSaver().page(), folder.filePath("outsider.png"));
    ASSERT_TRUE(waitUntil([&] { return refused.has_value(); }, 60000));
    EXPECT_EQ(refused->failedAvatars, 10);
}

TEST_F(EndToEndTest, FriendTableWithHostileNames)
{
    startSite({"--friends", "25", "--seed", "3", "--hostile"});
    form->Option1->setChecked(true);
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitForMessage(kDone));

    const QString editor = editorText();
    EXPECT_EQ(editor, generatedEntry);
    EXPECT_TRUE(editor.startsWith("<html><head></head><body>"));
    const int avatars = int(editor.count("<img src='"));
    EXPECT_GE(avatars, 25);
    EXPECT_EQ(editor.count("<tr>"), (avatars + 9) / 10);
    expectIdle();
    // Hostile names add no element and no attribute to the published page.
    EXPECT_EQ(publishAndCountLinkedAvatars(), avatars);
    EXPECT_EQ(evaluate("document.querySelectorAll('[onmouseover], script:not([src])').length"),
              "0");
}

// Refused submissions each bring the login page back and count; a successful one does not
// reset the count. A login page holding a frame still completes once per load here.
TEST_F(EndToEndTest, RefusedLoginsAreCountedAndTheTaskGoesOn)
{
    startSite({"--friends", "10", "--login-fails", "2", "--frames"});
    form->TextName->setText("一");
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitForMessage(kDone));
    EXPECT_EQ(form->task().flags().nLoginTries, 3);
    EXPECT_EQ(loads.filter("GLogin.do").size(), 3);
    expectIdle();
}

TEST_F(EndToEndTest, WrongPasswordGivesUpAtTheTenthLoginPage)
{
    startSite({"--friends", "5"});
    form->TxtPassWord->setText("wrong");
    int loginLoadsAtMessage = -1;
    boxes.whileOpen = [&](const FakeMessageBoxes::Shown& box) {
        // The load being handled is not in the list yet: the window hears of it first.
        if (box.prompt == "用户名或者密码错误！")
            loginLoadsAtMessage = int(loads.filter("GLogin.do").size()) + 1;
    };
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitForMessage("用户名或者密码错误！"));
    EXPECT_EQ(loginLoadsAtMessage, 10);
    expectIdle();
    EXPECT_EQ(form->task().flags().nLoginTries, 0);
    EXPECT_FALSE(shown(kDone));
}

TEST_F(EndToEndTest, StopInTheMiddleEndsTheTask)
{
    startSite({"--friends", "20", "--delay-ms", "400"});
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] { return form->task().flags().nLoginTries == 1; }, 30000));
    form->CmdAddLogin->click();
    expectIdle();
    ASSERT_TRUE(waitUntil([this] { return !form->WebMain->Busy(); }, 30000));
    // Give any late load the time to arrive; none may move the task on.
    QTest::qWait(1500);
    EXPECT_FALSE(loads.filter("NewEntry.do").size() > 0);
    EXPECT_FALSE(form->task().TimerShow->isActive());
    EXPECT_FALSE(shown(kDone));
    EXPECT_EQ(form->WebMain->LocationURL(), SiteEndpoints::authorHomePage());
}

// Once the task is done the filled editor is the user's, as in a browser: leaving it asks first
// when its page objects (a real editor does once it has been edited; here its script is added
// as the user's edits would arm it), and its "upload from this computer" opens the chooser.
TEST_F(EndToEndTest, AfterTheTaskTheEditorsQuestionsReachTheUser)
{
    startSite({"--friends", "20"});
    QStringList questions;
    QObject::connect(form->WebMain, &Browser::QuestionShown,
                     [&](const QString& kind) { questions << kind; });
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitForMessage(kDone));
    EXPECT_TRUE(questions.isEmpty()) << questions.join(' ').toStdString();
    const QString editorPage = form->WebMain->LocationURL();
    const QString filled = editorText();

    DialogCloser dialogs;
    evaluate("window.addEventListener('beforeunload', function (e) {"
             "  e.preventDefault(); e.returnValue = ''; });"
             "var f = document.createElement('input'); f.type = 'file';"
             "f.style = 'position:fixed;left:0;top:0;width:100%;height:100%;z-index:99;"
             "opacity:0.5';"
             "document.body.appendChild(f); true");
    // A click that comes before the view takes input is lost; the user clicks again.
    for (int click = 0; click < 15 && !questions.contains("files"); ++click) {
        ASSERT_TRUE(clickInto(form->WebMain->widget()));
        waitUntil([&] { return questions.contains("files"); }, 1000);
    }
    ASSERT_TRUE(questions.contains("files"));
    ASSERT_TRUE(waitUntil([&] { return dialogs.seen() > 0; }, 15000)) << "a chooser on screen";

    // The author's page, as the window's link opens it: the editor asks, and stays when told to.
    evaluate("document.body.removeChild(document.querySelector('input[type=file]')); true");
    form->WebMain->Navigate(site->base() + "/home");
    ASSERT_TRUE(waitUntil([&] { return questions.contains("leave"); }, 15000))
        << questions.join(' ').toStdString();
    QTest::qWait(500);
    EXPECT_EQ(form->WebMain->LocationURL(), editorPage);
    EXPECT_EQ(editorText(), filled) << "the user's entry is still there";
}

TEST_F(EndToEndTest, SlowSiteStillCompletes)
{
    startSite({"--friends", "40", "--delay-ms", "600"});
    form->TextName->setText("人");
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitForMessage(kDone));
    EXPECT_GT(editorText().count("<img src='"), 10);
    expectIdle();
}

// Large entries arrive whole: the editor holds exactly the page file's text.
TEST_F(EndToEndTest, LargeEntriesArriveWhole)
{
    startSite({"--friends", "5000", "--seed", "11"});
    const struct
    {
        const char* what;
        bool friendTable;
        QString name;
        int minimumLength;
    } cases[] = {
        {"5000-friend table", true, "", 700000},
        {"40-character name art", false, QString("鹭岚").repeated(20), 900000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.shown.clear();
        generatedEntry.clear();
        form->Option1->setChecked(c.friendTable);
        form->Option2->setChecked(!c.friendTable);
        if (!c.name.isEmpty())
            form->TextName->setText(c.name);
        form->CmdAddLogin->click();
        ASSERT_TRUE(waitForMessage(kDone, 170000)) << boxes.shown.last().prompt.toStdString();
        EXPECT_GT(generatedEntry.size(), c.minimumLength);
        const QString editor = editorText();
        EXPECT_EQ(editor.size(), generatedEntry.size());
        EXPECT_TRUE(editor == generatedEntry);
        EXPECT_FALSE(QFile::exists(form->task().pageFilePath()));
        // The page still answers: the entry can be published.
        EXPECT_EQ(evaluate("document.getElementById('publish') != null"), "true");
        expectIdle();
    }
}

// Each fault of a real network ends the task in the idle state with its message, in time.
struct FaultCase
{
    const char* name;
    QStringList siteArguments; // empty: nothing listens at the site's address
    QString message;           // %1: the site's base address; %2: the page file
    bool pageFileKept = false;
    bool friendTable = false;
    int pageTimeoutSeconds = TaskController::kDefaultPageTimeoutSeconds;
};

const QString kKept =
    "\r\n生成的页面保存在 %2（GBK 编码），可以打开后复制，手工粘贴到日志编辑器中。";

const FaultCase kFaults[] = {
    {"SiteDown", {}, "无法打开登录页面：连接被拒绝（%1/GLogin.do）"},
    {"LoginPage502",
     {"--fail", "/GLogin.do=502"},
     "无法打开登录页面：服务器返回 HTTP 502（%1/GLogin.do）"},
    {"FriendList500",
     {"--fail", "/myfriendlistx.do=500"},
     "无法打开好友列表页面：服务器返回 HTTP 500（%1/myfriendlistx.do）"},
    {"FriendListDropped",
     {"--drop", "/myfriendlistx.do"},
     "无法打开好友列表页面：服务器未作应答就关闭了连接（%1/myfriendlistx.do）"},
    {"FriendListWithoutPayload",
     {"--no-payload"},
     "好友列表页面上没有找到好友列表，没有生成页面（%1/myfriendlistx.do）"},
    {"NewEntry503",
     {"--fail", "/NewEntry.do=503"},
     "无法打开发表日志页面：服务器返回 HTTP 503（%1/NewEntry.do）" + kKept,
     true},
    {"NewEntry503AfterTheHandOver",
     {"--fail", "/NewEntry.do=503"},
     "无法打开发表日志页面：服务器返回 HTTP 503（%1/NewEntry.do）" + kKept,
     true,
     true},
    {"FriendListStalls",
     {"--stall", "/myfriendlistx.do"},
     "打开好友列表页面已等待 8 秒，页面仍未打开（%1/myfriendlistx.do）。\r\n"
     "可以继续等待，或者终止任务。",
     false,
     false,
     8},
};

void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

class FaultTest : public EndToEndTest, public testing::WithParamInterface<FaultCase>
{
};

// The address of a site that has stopped: nothing listens there any more.
QString deadBase()
{
    const SiteProcess gone({});
    return gone.base();
}

TEST_P(FaultTest, EndsInIdleWithItsMessage)
{
    const FaultCase& c = GetParam();
    QString base;
    if (c.siteArguments.isEmpty()) {
        base = deadBase();
        openWindow(base);
    } else {
        startSite(QStringList{"--friends", "30"} + c.siteArguments);
        base = site->base();
    }
    form->task().setPageTimeout(c.pageTimeoutSeconds);
    boxes.choices = {1}; // the timeout question: "终止任务"
    form->Option1->setChecked(c.friendTable);
    QElapsedTimer clock;
    clock.start();
    form->CmdAddLogin->click();
    ASSERT_TRUE(waitUntil([this] { return boxes.shown.size() == 2; }, 60000));
    EXPECT_LT(clock.elapsed(), 30000);
    QCoreApplication::processEvents();

    const QString message = QString(c.message).arg(base, form->task().pageFilePath());
    EXPECT_EQ(boxes.shown[1].prompt, message);
    expectIdle();
    EXPECT_FALSE(form->task().TimerStart->isActive());
    EXPECT_FALSE(shown(kDone));
    EXPECT_EQ(QFile::exists(form->task().pageFilePath()), c.pageFileKept);
    if (c.pageFileKept) {
        EXPECT_GT(QFile(form->task().pageFilePath()).size(), 1000) << "the whole page, not a part";
    }
    if (boxes.shown[1].choices.isEmpty())
        EXPECT_EQ(form->LbStatus->text(), QString(message).replace("\r\n", " "));
    else
        EXPECT_EQ(form->LbStatus->text(), "就绪") << "stopped as by the button";
}

INSTANTIATE_TEST_SUITE_P(Network, FaultTest, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
