#pragma once

#include <QSet>
#include <QString>
#include <QTimer>
#include <memory>

class FormMain;
class QSettings;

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

    // Puts the kept values into the window's controls; returns whether the window's place was
    // kept and has been restored.
    bool restore(FormMain& form) const;
    // Chooses the kept site among the window's choices again, at its kept address.
    void restoreSite(FormMain& form) const;
    // Keeps the controls' values and the window's size and place.
    void save(const FormMain& form);
    // From now on every change of a kept control is kept, once the handlers of the change have
    // run (a value the command line gives is held for its run by then).
    void keepChanges(FormMain& form);

    // The control holds a value given for this run only: its kept value stays as it was.
    void holdForThisRun(const QString& controlName);

private:
    void saveSite(const FormMain& form);
    bool restorePlace(FormMain& form) const;

    std::unique_ptr<QSettings> m_store;
    QSet<QString> m_held;
    // A zero-time single shot: the changes of one event (a site chosen with its address) are
    // kept once.
    QTimer m_pendingSave;
    bool m_keepingChanges = false;
};
