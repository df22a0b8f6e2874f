#pragma once

#include "automation/TaskStatus.h"

#include <QString>
#include <QTimer>

class FormMain;

// Starts and stops the task from the start/stop button, and runs the two one-shot timers:
// TimerStart generates the page outside the browser's page-load event, TimerShow shows the
// closing message once the blog editor has been filled.
class TaskController
{
public:
    static constexpr const char* kConfirmTitle = QT_TRANSLATE_NOOP("TaskController", "即将开始");
    static QString confirmPrompt();
    static constexpr const char* kEmptyAccount =
        QT_TRANSLATE_NOOP("TaskController", "用户名或者密码都不能为空");
    static constexpr const char* kDoneTitle = QT_TRANSLATE_NOOP("TaskController", "恭喜");
    static constexpr const char* kDonePrompt =
        QT_TRANSLATE_NOOP("TaskController", "现在您可以编辑并发布您的作品了，感谢您支持岫园！");

    // How long a running task may wait for a page before the user is asked what to do.
    static constexpr int kDefaultPageTimeoutSeconds = 60;
    // How long the user has to finish signing in where the site asks for more than the password.
    static constexpr int kDefaultSignInWaitSeconds = 300;
    // How long a task that failed waits for the page its login opened to finish loading.
    static constexpr int kLoginsPageWaitMs = 20000;

    explicit TaskController(FormMain& form);

    void CmdAddLogin_Click();
    void TimerStart_Timer();
    void TimerShow_Timer();

    void setPageTimeout(int seconds);
    void setSignInWait(int ms) { m_signInWaitMs = ms; }
    int pageTimeoutSeconds() const { return m_pageTimeoutSeconds; }

    // The task's progress, as the window reports it (see TaskWindow).
    void enterStep(TaskStep step);
    TaskStep step() const { return m_step; }
    void notePageLoaded();
    void onLoadProgress(int percent);
    void failTask(const QString& message);
    // Waiting for the step's page, or for a stop, right now.
    bool waitingForPage() const { return m_pageWait.isActive(); }

    // For --verbose: the step named begins now, and the one before it ends; the task ends.
    void traceStep(const QString& name);
    void traceGenerating();
    void traceEnd(const QString& how);

private:
    void stopTask();
    void startTask();
    void onPageTimeout();
    void waitForLoginsPage();
    QString awaitedAddress() const;

    FormMain& m_form;
    // The handlers run nested event loops (a script call, a message box); a timer must not
    // run its handler again from inside one.
    bool m_inTimerStart = false;
    bool m_inTimerShow = false;

    TaskStep m_step = TaskStep::LoginPage;
    // Raised at every step and every page of the task, so that an answer to the timeout
    // question can tell whether the task moved on while the question was open.
    unsigned m_progress = 0;
    // One single shot per wait: the process sleeps while it runs.
    QTimer m_pageWait;
    int m_pageTimeoutSeconds = kDefaultPageTimeoutSeconds;
    int m_signInWaitMs = kDefaultSignInWaitSeconds * 1000;
    int m_lastPercent = 0;
    QString m_tracedStep; // empty between tasks
    qint64 m_tracedSince = 0;
};
