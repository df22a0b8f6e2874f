#include "app/TaskController.h"

#include "app/FormMain.h"
#include "app/MessageBoxes.h"
#include "app/PageGenerators.h"
#include "automation/Browser.h"
#include "automation/PageLoadDispatcher.h"
#include "automation/TaskStatus.h"
#include "automation/TaskTrace.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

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

} // namespace

TaskController::TaskController(FormMain& form) : m_form(form)
{
    m_pageWait.setSingleShot(true);
    m_pageWait.setInterval(m_pageTimeoutSeconds * 1000);
    QObject::connect(&m_pageWait, &QTimer::timeout, [this] { onPageTimeout(); });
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
    if (m_form.CmdAddLogin->text() == QCoreApplication::translate("FormMain", FormMain::kStop))
        stopTask();
    else
        startTask();
}

// A stop neither disarms TimerStart nor resets the login count: an armed generation still
// runs, and the dispatcher ignores the page it opens. The browser stays silent while it leaves
// the task's page; the dispatcher hands it back once the author's page has loaded.
void TaskController::stopTask()
{
    m_form.CmdAddLogin->setText(QCoreApplication::translate("FormMain", FormMain::kStart));
    m_form.flags().bBusy = false;
    m_form.lockSite(false);
    m_form.WebMain->setSkipImages(false);
    m_form.WebMain->Navigate(SiteEndpoints::authorHomePage());
    m_pageWait.stop();
    m_form.showStatus(TaskStatus::idle());
    traceEnd(QStringLiteral("stopped"));
}

void TaskController::startTask()
{
    MessageBoxes& boxes = m_form.messageBoxes();
    const auto answer =
        boxes.show(confirmPrompt(), QCoreApplication::translate("TaskController", kConfirmTitle),
                   MessageBoxes::Buttons::OkCancel, MessageBoxes::Icon::Question);
    if (answer != MessageBoxes::Answer::Ok)
        return;
    // Blanks count as filled: the account texts are sent as typed.
    if (m_form.TxtUserName->text().isEmpty() || m_form.TxtPassWord->text().isEmpty()) {
        m_form.showMessage(QCoreApplication::translate("TaskController", kEmptyAccount));
        return;
    }
    // A task never goes to an address the user did not mean.
    if (!m_form.siteAddressValid()) {
        m_form.showMessage(QCoreApplication::translate("TaskController", "站点地址无效：%1")
                               .arg(m_form.TxtSite->text()));
        return;
    }
    // The task keeps the site the controls show now.
    m_form.lockSite(true);
    m_tracedStep.clear(); // a login given up ended the last task without a step's end
    TaskTrace::line(QStringLiteral("task started"));
    TaskFlags& flags = m_form.flags();
    flags.nLoginTries = 0;
    flags.bBusy = true;
    flags.bGenerated = false;
    // The login page, the member's home and the friend list are only read and left: their
    // pictures would cost the user a wait (hundreds of avatars on a slow line) for nothing.
    m_form.WebMain->setSkipImages(true);
    m_form.WebMain->Navigate(QString::fromStdString(m_form.profile().loginPage()));
    m_form.CmdAddLogin->setText(QCoreApplication::translate("FormMain", FormMain::kStop));
    enterStep(TaskStep::LoginPage);
}

// The mode is read when the timer fires, not when the task started.
void TaskController::TimerStart_Timer()
{
    if (m_inTimerStart)
        return;
    m_inTimerStart = true;
    // A site's members are read before generation begins: that step goes on until they are in.
    if (m_form.flags().bBusy && m_step != TaskStep::Members)
        traceGenerating();
    PageGenerators& generators = m_form.pageGenerators();
    const std::optional<QString> failure =
        m_form.Option1->isChecked() ? generators.GetInfo() : generators.MakeName();
    if (failure && m_form.flags().bBusy)
        waitForLoginsPage();
    m_form.flags().bGenerated = true;
    m_form.TimerStart->stop();
    m_inTimerStart = false;
    // A task stopped while generation waited for the site (reading its members) ends silently.
    if (failure && m_form.flags().bBusy)
        failTask(*failure);
}

// Friends read through a site's routes are read while the page the login opened (the blog
// editor) loads. A reading that fails ends the task once that load is over: a next task started
// at once from the message would otherwise begin while it still loads, and the engine can report
// the old page's finish as the login page's.
void TaskController::waitForLoginsPage()
{
    if (m_form.profile().friends.readFromPageShown())
        return;
    PageLoadDispatcher::waitWhileBusy(
        *m_form.WebMain, [this] { return m_form.flags().bBusy; },
        QDeadlineTimer(kLoginsPageWaitMs));
}

// The user learns what failed and the window is ready for the next start. The status bar keeps
// the reason until then.
void TaskController::failTask(const QString& message)
{
    m_form.restoreStartButton();
    m_form.flags().bBusy = false;
    m_form.WebMain->setSkipImages(false);
    handBackBrowser(*m_form.WebMain);
    m_form.TimerStart->stop();
    m_pageWait.stop();
    const QString oneLine = QString(message).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    m_form.showStatus(oneLine);
    traceEnd(QStringLiteral("failed: ") + oneLine);
    m_form.showMessage(message);
}

// A page-load handler that was waiting when the task stopped still acts on its page; the
// stopped task shows and waits for nothing more.
void TaskController::enterStep(TaskStep step)
{
    if (!m_form.flags().bBusy)
        return;
    m_step = step;
    traceStep(traceName(step));
    switch (step) {
    case TaskStep::LoginPage:
        m_form.showStatus(TaskStatus::openingLogin());
        break;
    case TaskStep::LoggingIn:
        m_form.showStatus(TaskStatus::loggingIn(m_form.flags().nLoginTries));
        break;
    case TaskStep::FriendList:
        m_form.showStatus(TaskStatus::openingFriendList(0));
        break;
    case TaskStep::Members:
        m_form.showStatus(TaskStatus::readingMembers(1, 0));
        break;
    case TaskStep::NewEntry:
        m_form.showStatus(TaskStatus::openingNewEntry());
        break;
    case TaskStep::SigningIn:
        m_form.showStatus(TaskStatus::finishSigningIn());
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
        return QString::fromStdString(m_form.profile().loginPage());
    case TaskStep::FriendList:
        return QString::fromStdString(m_form.profile().friendListPage());
    case TaskStep::NewEntry:
        return QString::fromStdString(m_form.profile().newEntryPage());
    case TaskStep::LoggingIn:
    case TaskStep::Members:
    case TaskStep::SigningIn:
        break;
    }
    return m_form.WebMain->LocationURL();
}

// A page that is still coming in (thousands of avatars on a slow line) is no hang: each step
// of its progress starts the wait again.
void TaskController::onLoadProgress(int percent)
{
    if (!m_form.flags().bBusy || !m_pageWait.isActive())
        return;
    if (percent > m_lastPercent)
        m_pageWait.start();
    m_lastPercent = percent;
    if (m_step == TaskStep::FriendList)
        m_form.showStatus(TaskStatus::openingFriendList(percent));
}

// Asked once per wait. The answer counts only if the task is still where the question found
// it: a page that arrived while the box was open has moved it on (or ended it) already.
void TaskController::onPageTimeout()
{
    if (!m_form.flags().bBusy)
        return;
    if (m_step == TaskStep::SigningIn)
        return failTask(TaskStatus::signInNotFinished((m_signInWaitMs + 59999) / 60000));
    const unsigned progressAsked = m_progress;
    const int choice = m_form.messageBoxes().choose(
        TaskStatus::stalled(m_step, m_pageTimeoutSeconds, awaitedAddress()), {},
        {TaskStatus::keepWaiting(), TaskStatus::stopTask()}, MessageBoxes::Icon::Question);
    if (!m_form.flags().bBusy || m_progress != progressAsked)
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
    const QString& leftOut = m_form.pageGenerators().leftOutNote();
    if (!leftOut.isEmpty())
        prompt += QStringLiteral("\n") + leftOut;
    m_form.messageBoxes().show(prompt, QCoreApplication::translate("TaskController", kDoneTitle),
                               MessageBoxes::Buttons::Ok, MessageBoxes::Icon::Information);
    m_form.TimerShow->stop();
    m_inTimerShow = false;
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
