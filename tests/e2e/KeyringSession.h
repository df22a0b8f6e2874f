#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <optional>

// A secret store of its own for a test: a session bus (dbus-daemon --session) and GNOME
// Keyring's secret service on it, unlocked, keeping its keyring in a home folder of its own.
// No systemd, no display. Both end with the object.
class KeyringSession
{
public:
    KeyringSession();
    ~KeyringSession();
    KeyringSession(const KeyringSession&) = delete;
    KeyringSession& operator=(const KeyringSession&) = delete;

    // A tool the store needs that is not installed; empty when all are.
    QString missing() const { return m_missing; }
    // Why the store did not start although every tool is there; empty when it is up.
    QString failure() const { return m_failure; }
    QString busAddress() const { return m_bus; }
    QString home() const { return m_home.path(); }
    // The environment of a program that uses this store, and nothing of the test's desktop.
    QProcessEnvironment environment() const;

    // What secret-tool finds for nameart's key; nothing when nothing is stored.
    std::optional<QString> lookUp(const QString& key) const;
    bool store(const QString& key, const QString& password) const;

private:
    QTemporaryDir m_home;
    QProcess m_busProcess;
    QProcess m_keyring;
    QString m_bus;
    QString m_missing;
    QString m_failure;
};
