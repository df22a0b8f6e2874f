#pragma once

#include "task/TaskView.h"
#include "sites/SiteProfile.h"

#include <QStringList>

// The window as the task sees it, without a window: the test sets what the controls hold and
// reads what the task showed.
class FakeTaskView : public TaskView
{
public:
    explicit FakeTaskView(SiteProfile site) : siteProfile(std::move(site))
    {
        address = QString::fromStdString(siteProfile.base);
    }

    // What the controls hold, read by the task when it needs it.
    QString account = QStringLiteral("me@site.test");
    QString password = QStringLiteral("right");
    SiteProfile siteProfile;
    QString address;
    FriendSource source = FriendSource::Members;
    GenerationSettings request;
    bool stopCaption = false; // the start button reads "终止任务"
    bool enabled = true;      // the start button

    // What the task showed.
    bool siteLocked = false;
    QStringList statuses;
    QString friendsShown;
    std::string pagePictured; // the page offered as a picture
    QString pictureName;
    QList<bool> loginAnswers;

    QString userName() const override { return account; }
    QString passWord() const override { return password; }
    const SiteProfile& profile() const override { return siteProfile; }
    QString siteAddress() const override { return address; }
    FriendSource friendSource() const override { return source; }
    GenerationSettings pageRequest() const override { return request; }
    bool stopShown() const override { return stopCaption; }
    void lockSite(bool locked) override { siteLocked = locked; }
    void showStartButton(bool stop) override { stopCaption = stop; }
    void restoreStartButton() override
    {
        enabled = true;
        stopCaption = false;
        siteLocked = false;
    }
    void showStatus(const QString& text) override { statuses << text; }
    void showFriendsShown(const QString& text) override { friendsShown = text; }
    void pageGenerated(const std::string& page, const QString& name) override
    {
        pagePictured = page;
        pictureName = name;
    }
    void loginAnswered(bool accepted) override { loginAnswers << accepted; }
};
