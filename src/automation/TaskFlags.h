#pragma once

#include <cstdint>
#include <functional>

// State of the running task, shared by the window, the dispatcher and the blog entry filler.
// Everything runs on the window's thread; handlers entered from a nested event loop act on
// the flags as they are at that moment.
struct TaskFlags
{
    bool bBusy = false;           // a task is running; the dispatcher acts only while it is true
    std::int16_t nLoginTries = 0; // login-page loads seen in the current task
    bool bGenerated = false;      // generation has run in the current task
    std::uint32_t nTask = 0;      // tasks started so far; the running one's number

    // Whether the task running when this is asked still runs when the answer is called: false
    // once it has stopped or ended, and for ever after, even once a next task has started. Work
    // that waits (a site's listing read page by page, an editor that takes a while to start)
    // asks it before each step, so a stopped task's work ends there and leaves the next alone.
    std::function<bool()> thisTaskRuns() const
    {
        return [this, task = nTask] { return bBusy && nTask == task; };
    }
};
