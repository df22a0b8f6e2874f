#pragma once

#include "secrets/PasswordStore.h"

#include <QObject>

// The desktop's secret store through QtKeychain: the Secret Service (GNOME Keyring,
// KeePassXC) or KWallet, whichever the session offers. Passwords are filed under the service
// "nameart" and the key passwordKey gives.
class KeychainPasswordStore : public QObject, public PasswordStore
{
    Q_OBJECT

public:
    // How long a call may take before it is answered "unavailable". Long enough for a user to
    // type the keyring's password when the store asks for it.
    static constexpr int kAnswerBoundMs = 30000;

    explicit KeychainPasswordStore(int answerBoundMs = kAnswerBoundMs, QObject* parent = nullptr);

    void read(const QString& key, Answered answered) override;
    void write(const QString& key, const QString& password, Answered answered) override;
    void remove(const QString& key, Answered answered) override;

private:
    int m_answerBoundMs;
};
