#pragma once

#include <QSet>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QSettings;
class QWidget;
struct SiteProfile;

// The window's controls of the site, which are kept as one choice: the profile, its address
// (kept only when the user changed it) and the friends' source (kept only for a site that
// offers more than one).
struct SiteControls
{
    QComboBox* site;
    QLineEdit* address;
    QComboBox* friends;
    // Choose a site by its profile's id, a source by its name; false when there is none.
    std::function<bool(const QString& id)> chooseSite;
    std::function<bool(const QString& name)> chooseFriends;
    // The chosen site's profile at its own address; none while nothing is chosen.
    std::function<const SiteProfile*()> chosen;
};

// The window's boxes and place, kept between runs in the user's settings: the account e-mail,
// the mode, the name, the sizes, the blank rows, the per-row count, the every-friend order and
// the window's size and place, the site's profile and its address (when the user changed it).
// The password is never kept. Every change is kept as it is made, so that a window that is
// killed or crashes loses nothing; closing keeps the window's size and place as well.
class WindowSettings
{
public:
    explicit WindowSettings(std::unique_ptr<QSettings> store);
    ~WindowSettings();

    // The usual per-user settings file of nameart.
    static std::unique_ptr<WindowSettings> forUser();

    // Puts the kept values into the window's controls (found by their names); returns whether
    // the window's place was kept and has been restored.
    bool restore(QWidget& window) const;
    // Chooses the kept site among the window's choices again, at its kept address.
    void restoreSite(const SiteControls& site) const;
    // Keeps the controls' values and the window's size and place.
    void save(const QWidget& window, const SiteControls& site);
    // From now on every change of a kept control is kept, once the handlers of the change have
    // run (a value the command line gives is held for its run by then).
    void keepChanges(QWidget& window, const SiteControls& site);

    // The control holds a value given for this run only: its kept value stays as it was.
    void holdForThisRun(const QString& controlName);

private:
    void saveSite(const SiteControls& site);
    bool restorePlace(QWidget& window) const;

    std::unique_ptr<QSettings> m_store;
    QSet<QString> m_held;
    // A zero-time single shot: the changes of one event (a site chosen with its address) are
    // kept once.
    QTimer m_pendingSave;
    bool m_keepingChanges = false;
};
