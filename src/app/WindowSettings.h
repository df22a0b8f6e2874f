#pragma once

#include <QSet>
#include <QString>
#include <memory>

class FormMain;
class QSettings;

// The window's boxes and place, kept between runs in the user's settings: the account e-mail,
// the mode, the name, the sizes, the blank rows, the per-row count, the every-friend order and
// the window's size and place, the site's profile and its address (when the user changed it).
// The password is never kept.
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

    // The control holds a value given for this run only: its kept value stays as it was.
    void holdForThisRun(const QString& controlName);

private:
    void saveSite(const FormMain& form);
    bool restorePlace(FormMain& form) const;

    std::unique_ptr<QSettings> m_store;
    QSet<QString> m_held;
};
