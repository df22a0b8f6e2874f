#pragma once

#include "secrets/PasswordStore.h"

#include <QMap>
#include <QStringList>
#include <QTimer>

// A secret store in memory that answers from the event loop, as the desktop's does. It can be
// made unavailable (with a reason) or slow: a slow one never answers, as a store that hangs,
// and the window must not wait for it.
class FakePasswordStore : public PasswordStore
{
public:
    QMap<QString, QString> passwords; // by key
    QString unavailable;              // a reason: every call answers "unavailable"
    bool silent = false;              // no call is ever answered
    QStringList calls;                // "read KEY", "write KEY", "remove KEY"

    void read(const QString& key, Answered answered) override
    {
        calls << QStringLiteral("read ") + key;
        answer(answered, [this, key] {
            if (!passwords.contains(key))
                return PasswordAnswer{PasswordAnswer::Result::NotFound, {}, {}};
            return PasswordAnswer{PasswordAnswer::Result::Done, passwords.value(key), {}};
        });
    }

    void write(const QString& key, const QString& password, Answered answered) override
    {
        calls << QStringLiteral("write ") + key;
        answer(answered, [this, key, password] {
            passwords[key] = password;
            return PasswordAnswer{PasswordAnswer::Result::Done, {}, {}};
        });
    }

    void remove(const QString& key, Answered answered) override
    {
        calls << QStringLiteral("remove ") + key;
        answer(answered, [this, key] {
            passwords.remove(key);
            return PasswordAnswer{PasswordAnswer::Result::Done, {}, {}};
        });
    }

private:
    template <typename Act> void answer(Answered answered, Act act)
    {
        if (silent)
            return;
        QTimer::singleShot(0, [this, answered, act] {
            answered(unavailable.isEmpty()
                         ? act()
                         : PasswordAnswer{PasswordAnswer::Result::Unavailable, {}, unavailable});
        });
    }
};
