#include "app/RememberedPassword.h"

#include "secrets/PasswordStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

namespace {

constexpr int kTypingRestMs = 400;

const char* const kNoStore = QT_TRANSLATE_NOOP("RememberedPassword", "没有可用的密钥环：%1");
const char* const kBoxTip =
    QT_TRANSLATE_NOOP("RememberedPassword", "登录成功后把密码保存在桌面的密钥环里，下次自动填入");

} // namespace

RememberedPassword::RememberedPassword(Controls controls, QObject* parent)
    : QObject(parent), m_controls(std::move(controls))
{
    m_lookUpDelay.setSingleShot(true);
    m_lookUpDelay.setInterval(kTypingRestMs);
    connect(&m_lookUpDelay, &QTimer::timeout, this, &RememberedPassword::lookUp);
    connect(m_controls.account, &QLineEdit::textChanged, this, &RememberedPassword::lookUpSoon);
    connect(m_controls.siteAddress, &QLineEdit::textChanged, this, &RememberedPassword::lookUpSoon);
    connect(m_controls.site, &QComboBox::currentIndexChanged, this,
            &RememberedPassword::lookUpSoon);
    connect(m_controls.box, &QCheckBox::clicked, this, &RememberedPassword::boxClicked);
    setStore(nullptr);
}

void RememberedPassword::setStore(PasswordStore* store)
{
    m_store = store;
    if (!store) {
        becomeUnavailable(tr("此程序没有连接密钥环"));
        return;
    }
    // The box comes on with the store's first answer: a store that cannot be used, or does not
    // answer, never shows a box that seems to work.
    m_unavailable.clear();
    m_answered = false;
    m_controls.box->setEnabled(false);
    m_controls.box->setToolTip(tr("正在连接密钥环…"));
    lookUp();
}

QString RememberedPassword::currentKey() const
{
    return passwordKey(m_controls.siteBase(), m_controls.account->text());
}

void RememberedPassword::lookUpSoon()
{
    if (available())
        m_lookUpDelay.start();
}

// The answer is for the key asked: a site or account changed meanwhile makes it stale.
void RememberedPassword::lookUp()
{
    m_lookUpDelay.stop();
    if (!available())
        return;
    // Asked even for no account: the answer says whether the store can be used.
    const QString key = currentKey();
    QPointer<RememberedPassword> self(this);
    m_store->read(key, [self, key](const PasswordAnswer& answer) {
        if (self && key == self->currentKey())
            self->filled(key, answer);
    });
}

// A stored password replaces only an empty box or another stored one: never what the user
// typed or gave on the command line.
void RememberedPassword::filled(const QString& key, const PasswordAnswer& answer)
{
    QLineEdit* box = m_controls.password;
    const bool boxIsOurs = box->text().isEmpty() || box->text() == m_storedValue;
    if (answer.result == PasswordAnswer::Result::Unavailable)
        return becomeUnavailable(answer.reason);
    if (!m_answered) {
        m_answered = true;
        m_controls.box->setEnabled(true);
        m_controls.box->setToolTip(tr(kBoxTip));
    }
    if (m_controls.account->text().isEmpty())
        return;
    if (answer.ok()) {
        if (boxIsOurs)
            box->setText(answer.password);
        m_storedKey = key;
        m_storedValue = answer.password;
        m_controls.box->setChecked(true);
        return;
    }
    // The box goes off with the password it showed; checked by the user for an account with
    // nothing stored yet, it stays.
    if (!m_storedKey.isEmpty())
        m_controls.box->setChecked(false);
    if (boxIsOurs && !m_storedValue.isEmpty())
        box->clear();
    m_storedKey.clear();
    m_storedValue.clear();
    if (answer.result == PasswordAnswer::Result::Failed)
        emit notice(answer.reason);
}

void RememberedPassword::boxClicked(bool checked)
{
    if (!checked && available() && m_answered)
        forget(currentKey(), tr("已从密钥环删除保存的密码"));
}

void RememberedPassword::forget(const QString& key, const QString& why)
{
    m_storedKey.clear();
    m_storedValue.clear();
    QPointer<RememberedPassword> self(this);
    m_store->remove(key, [self, why](const PasswordAnswer& answer) {
        if (self)
            emit self->notice(answer.ok() ? why : answer.reason);
    });
}

// The task's site and account are the ones shown: the controls are locked while it runs.
void RememberedPassword::loginAnswered(bool accepted)
{
    if (!available() || !m_answered)
        return;
    const QString key = currentKey();
    const QString password = m_controls.password->text();
    if (!accepted) {
        if (key == m_storedKey && password == m_storedValue) {
            m_controls.box->setChecked(false);
            forget(key, tr("站点拒绝了保存的密码，已从密钥环删除"));
        }
        return;
    }
    if (!m_controls.box->isChecked() || (key == m_storedKey && password == m_storedValue))
        return;
    m_storedKey = key;
    m_storedValue = password;
    QPointer<RememberedPassword> self(this);
    m_store->write(key, password, [self](const PasswordAnswer& answer) {
        if (self)
            emit self->notice(answer.ok() ? tr("密码已保存在密钥环中") : answer.reason);
    });
}

void RememberedPassword::becomeUnavailable(const QString& reason)
{
    m_unavailable = reason;
    m_controls.box->setChecked(false);
    m_controls.box->setEnabled(false);
    m_controls.box->setToolTip(tr(kNoStore).arg(reason));
}
