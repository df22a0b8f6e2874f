#pragma once

#include "automation/RunningTask.h"
#include "automation/TaskFlags.h"
#include "automation/TaskStatus.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class BlogEntryFiller;
class MessageBoxes;
class PageGenerators;
class PageLoadDispatcher;
class TaskView;

// The task: started and stopped from the start/stop button, moved on by the page-load
// dispatcher at each loaded page, and run by two one-shot timers: TimerStart generates the page
// outside the browser's page-load event, TimerShow shows the closing message once the blog
// editor has been filled. It owns the task's flags, the dispatcher, the page generators and the
// entry filler, and reaches the window only through TaskView.
class TaskController : public QObject, public RunningTask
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
    static constexpr int kTimerIntervalMs = 5;

    // The browser's page loads drive the task from now on: connect before its first navigation.
    // programFolder: where HZK16 is looked for, and where a build tree's page file goes.
    TaskController(Browser& browser, MessageBoxes& messageBoxes, TaskView& view,
                   const QString& programFolder);
    ~TaskController() override;

    void CmdAddLogin_Click();
    void TimerStart_Timer();
    void TimerShow_Timer();

    void setPageTimeout(int seconds);
    void setSignInWait(int ms) { m_signInWaitMs = ms; }
    int pageTimeoutSeconds() const { return m_pageTimeoutSeconds; }
    // Waiting for the step's page, or for a stop, right now.
    bool waitingForPage() const { return m_pageWait.isActive(); }

    // RunningTask
    TaskFlags& flags() override { return m_flags; }
    Browser& webMain() override { return m_browser; }
    const SiteProfile& profile() const override;
    QString userName() const override;
    QString passWord() const override;
    void restoreStartButton() override;
    void armTimerStart() override;
    void armTimerShow() override;
    void showMessage(const QString& prompt) override;
    void showStatus(const QString& text) override;
    void enterStep(TaskStep step) override;
    TaskStep step() const override { return m_step; }
    void notePageLoaded() override;
    void failTask(const QString& message) override;
    void loginAnswered(bool accepted) override;
    bool attended() const override { return !unattended; }
    void AddNew() override;
    QString pageFilePath() const override { return m_pageFilePath; }

    // Set for a run nobody watches (--auto): what a page asks of the user ends the task.
    bool unattended = false;

    // For --verbose: the page is being generated now, and the step before it ends.
    void traceGenerating();

    // The task's parts, for the unattended run and for tests.
    TaskView& view() { return m_view; }
    MessageBoxes& messageBoxes() { return m_messageBoxes; }
    PageGenerators& pageGenerators() { return *m_pageGenerators; }
    PageLoadDispatcher& dispatcher() { return *m_dispatcher; }
    BlogEntryFiller& blogEntryFiller() { return *m_blogEntryFiller; }

    // One-shot timers (5 ms, disabled until a part arms them): generation and the closing
    // message run once the handler that armed them has returned.
    QTimer* const TimerStart;
    QTimer* const TimerShow;

private:
    void connectBrowser();
    void stopTask();
    void startTask();
    void onLoadProgress(int percent);
    void onPageTimeout();
    void waitForLoginsPage();
    QString awaitedAddress() const;
    void traceStep(const QString& name);
    void traceEnd(const QString& how);

    Browser& m_browser;
    MessageBoxes& m_messageBoxes;
    TaskView& m_view;
    const QString m_pageFilePath; // the window's own, made once
    TaskFlags m_flags;
    std::unique_ptr<PageGenerators> m_pageGenerators;
    std::unique_ptr<PageLoadDispatcher> m_dispatcher;
    std::unique_ptr<BlogEntryFiller> m_blogEntryFiller;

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
