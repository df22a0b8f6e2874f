#pragma once

#include "automation/TaskFlags.h"
#include "automation/TaskStatus.h"

#include <QString>

class Browser;
struct SiteProfile;

// What the page-load dispatcher and the blog entry filler need of the running task: its flags,
// its browser, its site and account, and the task's own moves. The task controller implements
// it.
class RunningTask
{
public:
    virtual ~RunningTask() = default;

    virtual TaskFlags& flags() = 0;
    virtual Browser& webMain() = 0;
    // The site of the task: the chosen profile at the user's base address.
    virtual const SiteProfile& profile() const = 0;

    // The account texts as the boxes hold them right now.
    virtual QString userName() const = 0;
    virtual QString passWord() const = 0;

    // The start button back to "开始任务", enabled.
    virtual void restoreStartButton() = 0;
    virtual void armTimerStart() = 0;
    virtual void armTimerShow() = 0;
    // A message with an OK button only, no icon, the application's title.
    virtual void showMessage(const QString& prompt) = 0;
    // The status bar's text: the task's step, what it has found or what failed.
    virtual void showStatus(const QString& text) = 0;

    // The running task moves to a step: the status bar says so, and the wait for the step's
    // page starts again.
    virtual void enterStep(TaskStep step) = 0;
    virtual TaskStep step() const = 0;
    // A page of the running task has loaded: the wait for the next one starts again.
    virtual void notePageLoaded() = 0;
    // Ends the running task at once in the idle state and tells the user why.
    virtual void failTask(const QString& message) = 0;

    // The site answered the task's submitted login: it opened the session (accepted), or it
    // refused the account (said so, or ten login pages in a row).
    virtual void loginAnswered(bool accepted) = 0;

    // Whether someone is at the window to answer what a page asks (not an unattended run).
    virtual bool attended() const { return true; }

    // Fills the blog editor from the page file and ends the task.
    virtual void AddNew() = 0;
    // Where the page file lives: the running program's own.
    virtual QString pageFilePath() const = 0;
};
