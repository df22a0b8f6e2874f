#pragma once

#include "app/WindowSettings.h"
#include "sites/FriendSource.h"
#include "sites/SiteProfile.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QStatusBar;

// The site a task runs on, chosen in the window's status bar: the profile from a list, its
// address, and where a blog's friends come from. It holds the profile the controls show, at the
// address the box holds; while a task runs none of them can change.
class SiteChooser : public QObject
{
public:
    // taskRuns: whether a task is running now; the profile it runs on then stays as it was.
    SiteChooser(QStatusBar* statusBar, SiteProfile profile, std::function<bool()> taskRuns,
                QObject* parent);

    // The chosen profile at the address box's base.
    const SiteProfile& profile() const { return m_profile; }
    // The address box's text as typed.
    QString address() const;
    FriendSource friendSource() const;

    // The sites to choose from; the first is chosen.
    void setChoices(std::vector<SiteProfile> profiles);
    const std::vector<SiteProfile>& choices() const { return m_choices; }
    // Chooses the site of that id, its address back to the profile's own; false when there is
    // none.
    bool chooseSite(const QString& id);
    // Chooses the friends' source by its name; false for another name.
    bool chooseFriendSource(const QString& name);
    // Locking takes the site the controls show now.
    void lock(bool locked);
    // The controls as the kept settings see them.
    SiteControls controls();

    QLabel* const LbSite;
    QComboBox* const CmbSite;
    QLineEdit* const TxtSite;
    // Shown only for a site that offers more than one source.
    QLabel* const LbFriends;
    QComboBox* const CmbFriends;

private:
    void addFriendSources();
    void takeSite();

    SiteProfile m_profile;
    std::vector<SiteProfile> m_choices;
    std::function<bool()> m_taskRuns;
};
