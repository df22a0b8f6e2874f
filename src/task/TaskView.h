#pragma once

#include "generate/GenerationSettings.h"
#include "sites/FriendSource.h"

#include <QString>
#include <string>

struct SiteProfile;

// The window as the task sees it: what the user has set, read at the moment the task needs it
// (never cached at the start), and what the window shows of the task. FormMain implements it;
// tests drive the task through a fake.
class TaskView
{
public:
    virtual ~TaskView() = default;

    // The account boxes as they hold it now: blanks count, the texts are sent as typed.
    virtual QString userName() const = 0;
    virtual QString passWord() const = 0;
    // The site the controls show: the chosen profile at the address box's base.
    virtual const SiteProfile& profile() const = 0;
    // The address box's text as typed.
    virtual QString siteAddress() const = 0;
    virtual FriendSource friendSource() const = 0;
    // The page asked for, from the settings boxes: the mode, the name, the sizes, the blank
    // rows, the friends per row, every friend once, the glyph size and its font. What only the
    // task knows (the site's host and markup, the font files, the texts) is left at its default.
    virtual GenerationSettings pageRequest() const = 0;
    // The start button reads "终止任务": a press stops the task. The caption decides, not the
    // task's flags.
    virtual bool stopShown() const = 0;

    // While a task runs the site cannot change; locking takes the site the controls show.
    virtual void lockSite(bool locked) = 0;
    // The start button reads "终止任务" (stop) or "开始任务".
    virtual void showStartButton(bool stop) = 0;
    // The start button back to "开始任务", enabled, and the site free to change.
    virtual void restoreStartButton() = 0;
    // The status bar's text, shown at once even while the task holds the event loop.
    virtual void showStatus(const QString& text) = 0;
    // How many friends the page just made shows, beside the status.
    virtual void showFriendsShown(const QString& text) = 0;
    // A page has been generated: the window may offer its picture. name: what it draws.
    virtual void pageGenerated(const std::string& page, const QString& name) = 0;
    // The site answered the task's login: accepted, or refused.
    virtual void loginAnswered(bool accepted) = 0;
};
