#include "browser/SilentWebPage.h"

#include "browser/UserQuestions.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QWebEngineCertificateError>
#include <QWebEngineView>

namespace {

// The engine asks before leaving a page whose script objects to being left, through the
// confirm hook with this fixed text. A silent browser must never stall a navigation the
// task asked for, so that question is answered "leave".
QString leavePageQuestion()
{
    return QCoreApplication::translate("QWebEnginePage",
                                       "Are you sure you want to leave this page? Changes that "
                                       "you made may not be saved.");
}

} // namespace

SilentWebPage::SilentWebPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent)
{
    connect(this, &QWebEnginePage::certificateError, this, &SilentWebPage::onCertificateError);
    connect(this, &QWebEnginePage::authenticationRequired, this,
            [this](const QUrl& url, QAuthenticator* authenticator) {
                onAuthenticationRequired(url, authenticator);
            });
    connect(this, &QWebEnginePage::proxyAuthenticationRequired, this,
            [this](const QUrl&, QAuthenticator* authenticator, const QString& proxyHost) {
                onAuthenticationRequired(QUrl(QStringLiteral("http://") + proxyHost),
                                         authenticator);
            });
}

void SilentWebPage::javaScriptAlert(const QUrl& securityOrigin, const QString& msg)
{
    if (m_silent)
        return;
    emit questionShown(QStringLiteral("alert"));
    QWebEnginePage::javaScriptAlert(securityOrigin, msg);
}

bool SilentWebPage::javaScriptConfirm(const QUrl& securityOrigin, const QString& msg)
{
    const bool leaving = msg == leavePageQuestion();
    if (m_silent)
        return leaving;
    emit questionShown(leaving ? QStringLiteral("leave") : QStringLiteral("confirm"));
    return QWebEnginePage::javaScriptConfirm(securityOrigin, msg);
}

bool SilentWebPage::javaScriptPrompt(const QUrl& securityOrigin, const QString& msg,
                                     const QString& defaultValue, QString* result)
{
    if (m_silent)
        return false;
    emit questionShown(QStringLiteral("prompt"));
    return QWebEnginePage::javaScriptPrompt(securityOrigin, msg, defaultValue, result);
}

QStringList SilentWebPage::chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                                       const QStringList& acceptedMimeTypes)
{
    if (m_silent)
        return {};
    emit questionShown(QStringLiteral("files"));
    return QWebEnginePage::chooseFiles(mode, oldFiles, acceptedMimeTypes);
}

// The engine itself asks nothing here: without an answer, it refuses the certificate and
// cancels the authentication. The user is asked, as a browser would, once the task has ended.
void SilentWebPage::onCertificateError(const QWebEngineCertificateError& error)
{
    if (!m_silent) {
        if (error.isOverridable())
            emit questionShown(QStringLiteral("certificate"));
        UserQuestions::askCertificate(QWebEngineView::forPage(this), error);
        return;
    }
    // The error shares its state with the engine's request: rejecting a copy rejects it.
    QWebEngineCertificateError answer = error;
    answer.rejectCertificate();
}

void SilentWebPage::onAuthenticationRequired(const QUrl& url, QAuthenticator* authenticator)
{
    if (!m_silent) {
        emit questionShown(QStringLiteral("authentication"));
        UserQuestions::askCredentials(QWebEngineView::forPage(this), url, authenticator->realm(),
                                      authenticator);
        return;
    }
    // A null authenticator tells the engine the request was cancelled.
    *authenticator = QAuthenticator();
}
