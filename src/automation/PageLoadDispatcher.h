#pragma once

#include "browser/Browser.h"

#include <QDeadlineTimer>
#include <QString>
#include <functional>

class RunningTask;
struct LoadFailure;

// Moves a running task one step on each time the browser has finished loading a page:
// logs in, walks from the member's home page to the friend list, arms generation there and
// hands the blog new-entry page to the entry filler.
class PageLoadDispatcher
{
public:
    static constexpr int kLoginLimit = 10;
    static constexpr int kBusyRoundMs = 20;

    explicit PageLoadDispatcher(RunningTask& task) : m_task(task) {}

    void WebMain_DocumentComplete();
    // The site answered a submitted login with a member's page that is still coming in: friends
    // read through its REST routes need only the session, and are read while that page loads.
    void WebMain_NavigateComplete(const QString& url);
    // A page the task opened could not be loaded: the task ends, saying which and why. Loads
    // while no task runs (the user's own browsing after the task) are left alone.
    void WebMain_NavigateError(const QString& url, const LoadFailure& failure);

    // Lets the window's events run while the browser loads, until it is idle, the deadline has
    // passed or the wait is no longer wanted.
    static void waitWhileBusy(Browser& browser, const std::function<bool()>& wanted = {},
                              QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

private:
    void goOnFromHome();
    void editorLoaded();
    bool readsThroughRest() const;
    bool showsLoginAnswer() const;
    void submitLogin();
    Browser::FormFields loginFields() const;
    bool handsOverSignIn(const Browser::FormFields& fields);
    void giveUpLogin();

    RunningTask& m_task;
};
