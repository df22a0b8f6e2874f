#include "task/TaskController.h"

#include "task/MessageBoxes.h"
#include "task/PageGenerators.h"
#include "task/TaskView.h"
#include "automation/PageLoadDispatcher.h"
#include "automation/SiteEndpoints.h"
#include "automation/TaskStatus.h"
#include "browser/Browser.h"
#include "browser/TaskTrace.h"
#include "generate/LeftPageFiles.h"
#include "generate/PageFile.h"
#include "generate/ProgramFiles.h"
#include "publish/BlogEntryFiller.h"
#include "sites/ReadingStatus.h"
#include "sites/SiteProfile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace {

QString traceName(TaskStep step)
{
    switch (step) {
    case TaskStep::LoginPage:
        return QStringLiteral("opening the login page");
    case TaskStep::LoggingIn:
        return QStringLiteral("logging in");
    case TaskStep::FriendList:
        return QStringLiteral("opening the friend list");
    case TaskStep::Members:
        return QStringLiteral("reading the members");
    case TaskStep::SigningIn:
        return QStringLiteral("waiting for the user to finish signing in");
    case TaskStep::NewEntry:
        break;
    }
    return QStringLiteral("opening the new-entry page");
}

QTimer* oneShotTimer(QObject* parent, const char* name)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(TaskController::kTimerIntervalMs);
    return timer;
}

// The page file goes beside the program in a build tree; an installed program puts it into
// the user's cache folder. Each running program has its own, named once. The files that killed
// runs left there are cleared away first.
QString pageFileOfThisProgram(const QString& programFolder)
{
    QString folder = programFolder;
    if (!writesBesideProgram(QFile::encodeName(programFolder).toStdString())) {
        folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QDir().mkpath(folder);
    }
    removeLeftPageFiles(QFile::encodeName(folder).toStdString());
    const std::string name =
        pageFileName(QCoreApplication::applicationPid(), QRandomGenerator::system()->generate());
    return QFile::decodeName(QByteArray::fromStdString(
        fileBesideProgram(QFile::encodeName(folder).toStdString(), name)));
}

} // namespace

TaskController::TaskController(Browser& browser, MessageBoxes& messageBoxes, TaskView& view,
                               const QString& programFolder)
    : TimerStart(oneShotTimer(this, "TimerStart")), TimerShow(oneShotTimer(this, "TimerShow")),
      m_browser(browser), m_messageBoxes(messageBoxes), m_view(view),
      m_pageFilePath(pageFileOfThisProgram(programFolder)),
      m_pageGenerators(std::make_unique<PageGenerators>(*this, view, programFolder)),
      m_dispatcher(std::make_unique<PageLoadDispatcher>(*this)),
      m_blogEntryFiller(std::make_unique<BlogEntryFiller>(*this))
{
    m_pageGenerators->onGenerating = [this] { traceGenerating(); };
    connect(TimerStart, &QTimer::timeout, this, &TaskController::TimerStart_Timer);
    connect(TimerShow, &QTimer::timeout, this, &TaskController::TimerShow_Timer);
    m_pageWait.setSingleShot(true);
    m_pageWait.setInterval(m_pageTimeoutSeconds * 1000);
    connect(&m_pageWait, &QTimer::timeout, this, [this] { onPageTimeout(); });
    connectBrowser();
}

TaskController::~TaskController() = default;

void TaskController::connectBrowser()
{
    connect(&m_browser, &Browser::DocumentComplete, this,
            [this] { m_dispatcher->WebMain_DocumentComplete(); });
    connect(&m_browser, &Browser::NavigateComplete, this,
            [this](const QString& url) { m_dispatcher->WebMain_NavigateComplete(url); });
    connect(&m_browser, &Browser::NavigateError, this,
            [this](const QString& url, const LoadFailure& failure) {
                m_dispatcher->WebMain_NavigateError(url, failure);
            });
    connect(&m_browser, &Browser::LoadProgress, this,
            [this](int percent) { onLoadProgress(percent); });
}

void TaskController::setPageTimeout(int seconds)
{
    m_pageTimeoutSeconds = seconds;
    m_pageWait.setInterval(seconds * 1000);
}

QString TaskController::confirmPrompt()
{
    return QCoreApplication::translate(
        "TaskController",
        "开始任务后，请不要随意点击鼠标，以免程序混乱，造成麻烦!直到出现发布新日志的页面!"
        "\r\n"
        "中途可能因为网速问题出现假死现象,请耐心等待,切勿关闭窗口！"
        "\r\n"
        "您清楚了我说的了么？点击[确定]开始");
}

// The caption alone decides between start and stop; bBusy may disagree with it (after the
// friend table has handed over to the blog page, the caption already reads start).
void TaskController::CmdAddLogin_Click()
{
    if (m_view.stopShown())
        stopTask();
    else
        startTask();
}

// A stop ends the task where it stands: an armed generation does not run, a page already
// written goes, and nothing the task asked for happens after it. It does not reset the login
// count. The browser stays silent while it leaves the task's page; the dispatcher hands it back
// once the author's page has loaded.
void TaskController::stopTask()
{
    m_view.showStartButton(false);
    m_flags.bBusy = false;
    TimerStart->stop();
    QFile::remove(m_pageFilePath);
    m_view.lockSite(false);
    m_browser.setSkipImages(false);
    m_browser.Navigate(SiteEndpoints::authorHomePage());
    m_pageWait.stop();
    showStatus(TaskStatus::idle());
    traceEnd(QStringLiteral("stopped"));
}

void TaskController::startTask()
{
    const auto answer = m_messageBoxes.show(
        confirmPrompt(), QCoreApplication::translate("TaskController", kConfirmTitle),
        MessageBoxes::Buttons::OkCancel, MessageBoxes::Icon::Question);
    if (answer != MessageBoxes::Answer::Ok)
        return;
    // Blanks count as filled: the account texts are sent as typed.
    if (m_view.userName().isEmpty() || m_view.passWord().isEmpty()) {
        showMessage(QCoreApplication::translate("TaskController", kEmptyAccount));
        return;
    }
    // A task never goes to an address the user did not mean.
    const QString address = m_view.siteAddress();
    if (!parseBaseAddress(address.trimmed().toStdString())) {
        showMessage(QCoreApplication::translate("TaskController", "站点地址无效：%1").arg(address));
        return;
    }
    // The task keeps the site the controls show now.
    m_view.lockSite(true);
    m_tracedStep.clear(); // a login given up ended the last task without a step's end
    TaskTrace::line(QStringLiteral("task started"));
    m_flags.nLoginTries = 0;
    ++m_flags.nTask;
    m_flags.bBusy = true;
    m_flags.bGenerated = false;
    // The login page, the member's home and the friend list are only read and left: their
    // pictures would cost the user a wait (hundreds of avatars on a slow line) for nothing.
    m_browser.setSkipImages(true);
    m_browser.Navigate(QString::fromStdString(profile().loginPage()));
    m_view.showStartButton(true);
    enterStep(TaskStep::LoginPage);
}

// The mode is read when the timer fires, not when the task started.
void TaskController::TimerStart_Timer()
{
    if (m_inTimerStart)
        return;
    // A task stopped before its generation came writes nothing.
    if (!m_flags.bBusy) {
        TimerStart->stop();
        return;
    }
    m_inTimerStart = true;
    const std::function<bool()> thisTaskRuns = m_flags.thisTaskRuns();
    // A site's members are read before generation begins: that step goes on until they are in.
    if (m_step != TaskStep::Members)
        traceGenerating();
    const bool table = m_view.pageRequest().mode == PageMode::FriendTable;
    const std::optional<QString> failure =
        table ? m_pageGenerators->GetInfo() : m_pageGenerators->MakeName();
    if (failure && thisTaskRuns())
        waitForLoginsPage();
    m_inTimerStart = false;
    // A task stopped while generation waited for the site (reading its members) ends silently,
    // and leaves the flags and the timer to the next task, which may have started meanwhile.
    if (!thisTaskRuns())
        return;
    m_flags.bGenerated = true;
    TimerStart->stop();
    if (failure)
        failTask(*failure);
}

// Friends read through a site's routes are read while the page the login opened (the blog
// editor) loads. A reading that fails ends the task once that load is over: a next task started
// at once from the message would otherwise begin while it still loads, and the engine can report
// the old page's finish as the login page's.
void TaskController::waitForLoginsPage()
{
    if (profile().friends.readFromPageShown())
        return;
    PageLoadDispatcher::waitWhileBusy(m_browser, m_flags.thisTaskRuns(),
                                      QDeadlineTimer(kLoginsPageWaitMs));
}

// The user learns what failed and the window is ready for the next start. The status bar keeps
// the reason until then.
void TaskController::failTask(const QString& message)
{
    restoreStartButton();
    m_flags.bBusy = false;
    m_browser.setSkipImages(false);
    handBackBrowser(m_browser);
    TimerStart->stop();
    m_pageWait.stop();
    const QString oneLine = QString(message).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    showStatus(oneLine);
    traceEnd(QStringLiteral("failed: ") + oneLine);
    showMessage(message);
}

// A page-load handler that was waiting when the task stopped still acts on its page; the
// stopped task shows and waits for nothing more.
void TaskController::enterStep(TaskStep step)
{
    if (!m_flags.bBusy)
        return;
    m_step = step;
    traceStep(traceName(step));
    switch (step) {
    case TaskStep::LoginPage:
        showStatus(TaskStatus::openingLogin());
        break;
    case TaskStep::LoggingIn:
        showStatus(TaskStatus::loggingIn(m_flags.nLoginTries));
        break;
    case TaskStep::FriendList:
        showStatus(TaskStatus::openingFriendList(0));
        break;
    case TaskStep::Members:
        showStatus(ReadingStatus::readingMembers(1, 0));
        break;
    case TaskStep::NewEntry:
        showStatus(TaskStatus::openingNewEntry());
        break;
    case TaskStep::SigningIn:
        showStatus(TaskStatus::finishSigningIn());
        break;
    }
    notePageLoaded();
}

void TaskController::notePageLoaded()
{
    ++m_progress;
    m_lastPercent = 0;
    // The user signing in gets minutes, not a page's time.
    m_pageWait.start(m_step == TaskStep::SigningIn ? m_signInWaitMs : m_pageTimeoutSeconds * 1000);
}

// The page the step asked for; a submitted login form leads wherever the site sends it.
QString TaskController::awaitedAddress() const
{
    switch (m_step) {
    case TaskStep::LoginPage:
        return QString::fromStdString(profile().loginPage());
    case TaskStep::FriendList:
        return QString::fromStdString(profile().friendListPage());
    case TaskStep::NewEntry:
        return QString::fromStdString(profile().newEntryPage());
    case TaskStep::LoggingIn:
    case TaskStep::Members:
    case TaskStep::SigningIn:
        break;
    }
    return m_browser.LocationURL();
}

// A page that is still coming in (thousands of avatars on a slow line) is no hang: each step
// of its progress starts the wait again.
void TaskController::onLoadProgress(int percent)
{
    if (!m_flags.bBusy || !m_pageWait.isActive())
        return;
    if (percent > m_lastPercent)
        m_pageWait.start();
    m_lastPercent = percent;
    if (m_step == TaskStep::FriendList)
        showStatus(TaskStatus::openingFriendList(percent));
}

// Asked once per wait. The answer counts only if the task is still where the question found
// it: a page that arrived while the box was open has moved it on (or ended it) already.
void TaskController::onPageTimeout()
{
    if (!m_flags.bBusy)
        return;
    if (m_step == TaskStep::SigningIn)
        return failTask(TaskStatus::signInNotFinished((m_signInWaitMs + 59999) / 60000));
    const unsigned progressAsked = m_progress;
    const int choice = m_messageBoxes.choose(
        TaskStatus::stalled(m_step, m_pageTimeoutSeconds, awaitedAddress()), {},
        {TaskStatus::keepWaiting(), TaskStatus::stopTask()}, MessageBoxes::Icon::Question);
    if (!m_flags.bBusy || m_progress != progressAsked)
        return;
    if (choice == 1)
        stopTask();
    else
        m_pageWait.start();
}

void TaskController::TimerShow_Timer()
{
    if (m_inTimerShow)
        return;
    m_inTimerShow = true;
    traceEnd(QStringLiteral("closing message shown"));
    // The message is the same as ever when every friend appears; a line is added only when
    // some are left out, so that no friend goes missing without a word.
    QString prompt = QCoreApplication::translate("TaskController", kDonePrompt);
    const QString& leftOut = m_pageGenerators->leftOutNote();
    if (!leftOut.isEmpty())
        prompt += QStringLiteral("\n") + leftOut;
    m_messageBoxes.show(prompt, QCoreApplication::translate("TaskController", kDoneTitle),
                        MessageBoxes::Buttons::Ok, MessageBoxes::Icon::Information);
    TimerShow->stop();
    m_inTimerShow = false;
}

const SiteProfile& TaskController::profile() const
{
    return m_view.profile();
}

QString TaskController::userName() const
{
    return m_view.userName();
}

QString TaskController::passWord() const
{
    return m_view.passWord();
}

void TaskController::restoreStartButton()
{
    m_view.restoreStartButton();
}

void TaskController::armTimerStart()
{
    TimerStart->start();
}

void TaskController::armTimerShow()
{
    TimerShow->start();
}

void TaskController::showMessage(const QString& prompt)
{
    m_messageBoxes.show(prompt, {}, MessageBoxes::Buttons::Ok, MessageBoxes::Icon::None);
}

void TaskController::showStatus(const QString& text)
{
    m_view.showStatus(text);
}

void TaskController::loginAnswered(bool accepted)
{
    m_view.loginAnswered(accepted);
}

void TaskController::AddNew()
{
    if (m_flags.bBusy)
        traceStep(QStringLiteral("filling the editor"));
    m_blogEntryFiller->AddNew();
}

void TaskController::traceStep(const QString& name)
{
    if (!TaskTrace::enabled())
        return;
    const qint64 now = TaskTrace::now();
    if (!m_tracedStep.isEmpty())
        TaskTrace::line(
            QStringLiteral("step ended: %1 (%2 ms)").arg(m_tracedStep).arg(now - m_tracedSince));
    TaskTrace::line(QStringLiteral("step began: %1").arg(name));
    m_tracedStep = name;
    m_tracedSince = now;
}

void TaskController::traceGenerating()
{
    traceStep(QStringLiteral("generating the page"));
}

void TaskController::traceEnd(const QString& how)
{
    if (!TaskTrace::enabled() || m_tracedStep.isEmpty())
        return;
    const qint64 now = TaskTrace::now();
    TaskTrace::line(
        QStringLiteral("step ended: %1 (%2 ms)").arg(m_tracedStep).arg(now - m_tracedSince));
    TaskTrace::line(QStringLiteral("task ended: %1").arg(how));
    m_tracedStep.clear();
}
