#pragma once

#include <QString>
#include <functional>
#include <string>

// What the secret store answered about one password.
struct PasswordAnswer
{
    enum class Result
    {
        Done,        // read (the password), written or removed
        NotFound,    // nothing is stored under the key
        Unavailable, // no store, a locked one the user would not open, or no answer in time
        Failed,      // the store answered with an error
    };
    Result result = Result::Failed;
    QString password; // what was read
    QString reason;   // for the user, unless Done or NotFound

    bool ok() const { return result == Result::Done; }
};

// The desktop's secret store, where a password is kept for the user between runs. Every call
// answers once, asynchronously, within a bounded time: a store that answers slowly never holds
// up the window or a task.
class PasswordStore
{
public:
    using Answered = std::function<void(const PasswordAnswer&)>;

    virtual ~PasswordStore() = default;

    virtual void read(const QString& key, Answered answered) = 0;
    virtual void write(const QString& key, const QString& password, Answered answered) = 0;
    virtual void remove(const QString& key, Answered answered) = 0;
};

// Where a site's password is filed: its base address ("http://host:port/path", however the
// user spelled it) and the account, so that accounts of several sites, and several accounts of
// one, each keep their own. The address holds no blank: the key reads back unambiguously.
QString passwordKey(const std::string& siteBase, const QString& account);

// Waits for one call's answer in a local event loop (for the command line, before any window
// does anything); the store's own bound ends the wait.
PasswordAnswer waitForAnswer(const std::function<void(PasswordStore::Answered)>& call);
