#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>

class PasswordStore;
class QCheckBox;
class QComboBox;
class QLineEdit;
struct PasswordAnswer;

// The check box "记住密码" by the password box, over the desktop's secret store. Checked, the
// password goes into the store once the site accepts the login; the stored password of the
// site and account shown is filled in (masked) at the start and whenever either changes;
// unchecking removes it. A password the site refuses is never stored, and a stored one it
// refuses is removed. Without a store the box is disabled, its tool tip saying why.
class RememberedPassword : public QObject
{
    Q_OBJECT

public:
    // The window's controls it works with; the site of the key is the chosen profile's base.
    struct Controls
    {
        QCheckBox* box;
        QLineEdit* account;
        QLineEdit* password;
        QLineEdit* siteAddress;
        QComboBox* site;
        std::function<std::string()> siteBase;
    };

    RememberedPassword(Controls controls, QObject* parent);

    // No store (nullptr) disables the box. A store is asked at once for the shown account.
    void setStore(PasswordStore* store);
    bool available() const { return m_store != nullptr && m_unavailable.isEmpty(); }

    // The site answered the task's login: with the session open (accepted) or with a refusal.
    void loginAnswered(bool accepted);

signals:
    // Something the user should know: a password stored, removed, or the store's failure.
    void notice(const QString& text);

private:
    void lookUpSoon();
    void lookUp();
    void filled(const QString& key, const PasswordAnswer& answer);
    void boxClicked(bool checked);
    void forget(const QString& key, const QString& why);
    void becomeUnavailable(const QString& reason);
    QString currentKey() const;

    Controls m_controls;
    PasswordStore* m_store = nullptr;
    QString m_unavailable;   // why the store cannot be used; empty while it can
    bool m_answered = false; // the store has answered once: it can be used
    QString m_storedKey;     // the key whose stored password the box shows
    QString m_storedValue;   // and that password, to tell it from a typed one
    QTimer m_lookUpDelay;    // an account being typed is looked up once it rests
};
