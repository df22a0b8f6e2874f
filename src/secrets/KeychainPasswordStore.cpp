/*
 * Implements PasswordStore on QtKeychain: read, write and remove each create a job for the service
 * "nameart", and run starts it and answers the caller once, either when the job finishes or when
 * the bound passes, whichever comes first. answerOf turns the job's error code into a
 * PasswordAnswer; a missing backend, denied access and OtherError become Unavailable, and codes
 * not listed become Failed. remove counts an absent entry as removed.
 */
#include "secrets/KeychainPasswordStore.h"

#include <QCoreApplication>
#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {

// Every key is filed under this one service name.
constexpr const char* kService = "nameart";

QString storeFailure(const QString& detail)
{
    return QCoreApplication::translate("PasswordStore", "密钥环出错：%1").arg(detail);
}

PasswordAnswer answerOf(const QKeychain::Job& job, const QString& password = {})
{
    switch (job.error()) {
    case QKeychain::NoError:
        // Only a finished job carries a password; write and remove pass the empty default.
        return {PasswordAnswer::Result::Done, password, {}};
    case QKeychain::EntryNotFound:
        return {PasswordAnswer::Result::NotFound, {}, {}};
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return {PasswordAnswer::Result::Unavailable,
                {},
                QCoreApplication::translate("PasswordStore",
                                            "桌面没有密钥环服务（Secret Service 或 KWallet）")};
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        return {PasswordAnswer::Result::Unavailable,
                {},
                QCoreApplication::translate("PasswordStore", "密钥环没有解锁")};
    case QKeychain::OtherError:
        // No session bus, a bus without the service, a service that went away: a store that
        // cannot be used, as the user sees it.
        return {PasswordAnswer::Result::Unavailable, {}, storeFailure(job.errorString())};
    default:
        return {PasswordAnswer::Result::Failed, {}, storeFailure(job.errorString())};
    }
}

// Answers once: whichever comes first, the job's end or the bound. The job belongs to no one
// but itself: the store's library may finish it after the store has gone, and it deletes
// itself once finished.
void run(QKeychain::Job* job, int boundMs, PasswordStore::Answered answered,
         std::function<PasswordAnswer(const QKeychain::Job&)> read)
{
    // Shared by both handlers; std::exchange takes the callback and leaves null, so whichever
    // comes second finds nothing to call.
    auto pending = std::make_shared<PasswordStore::Answered>(std::move(answered));
    QObject::connect(job, &QKeychain::Job::finished, job, [pending, read](QKeychain::Job* done) {
        if (auto call = std::exchange(*pending, nullptr))
            call(read(*done));
    });
    // The job is the timer's context, so once the job has deleted itself the timeout is never
    // delivered.
    QTimer::singleShot(boundMs, job, [pending, boundMs] {
        if (auto call = std::exchange(*pending, nullptr))
            call({PasswordAnswer::Result::Unavailable,
                  {},
                  QCoreApplication::translate("PasswordStore", "密钥环在 %1 秒内没有回应")
                      .arg(boundMs / 1000.0)});
    });
    // Set before start, so the job deletes itself once finished even if no one is left to hear it.
    job->setAutoDelete(true);
    job->start();
}

} // namespace

KeychainPasswordStore::KeychainPasswordStore(int answerBoundMs, QObject* parent)
    : QObject(parent), m_answerBoundMs(answerBoundMs)
{
}

void KeychainPasswordStore::read(const QString& key, Answered answered)
{
    auto* job = new QKeychain::ReadPasswordJob(QString::fromLatin1(kService));
    job->setKey(key);
    run(job, m_answerBoundMs, std::move(answered), [](const QKeychain::Job& done) {
        // The cast holds because this reader is only ever given the ReadPasswordJob created above.
        return answerOf(done, static_cast<const QKeychain::ReadPasswordJob&>(done).textData());
    });
}

void KeychainPasswordStore::write(const QString& key, const QString& password, Answered answered)
{
    auto* job = new QKeychain::WritePasswordJob(QString::fromLatin1(kService));
    job->setKey(key);
    job->setTextData(password);
    run(job, m_answerBoundMs, std::move(answered),
        [](const QKeychain::Job& done) { return answerOf(done); });
}

void KeychainPasswordStore::remove(const QString& key, Answered answered)
{
    auto* job = new QKeychain::DeletePasswordJob(QString::fromLatin1(kService));
    job->setKey(key);
    run(job, m_answerBoundMs, std::move(answered), [](const QKeychain::Job& done) {
        // Nothing stored is as good as removed.
        PasswordAnswer answer = answerOf(done);
        if (answer.result == PasswordAnswer::Result::NotFound)
            answer.result = PasswordAnswer::Result::Done;
        return answer;
    });
}
