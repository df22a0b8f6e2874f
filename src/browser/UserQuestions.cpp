/*
 * Puts the engine's credential and certificate questions to the user in modal dialogs, then writes
 * each answer back into the object the engine handed over. The authenticator is filled in or
 * nulled, and the certificate error is accepted or rejected. Texts are looked up in the
 * UserQuestions translation context, so the Chinese sources show as they are when no translation
 * is installed.
 */
#include "browser/UserQuestions.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>
#include <QWebEngineCertificateError>

namespace {

// Looks up a string marked with QT_TRANSLATE_NOOP in that same context, so each marked string and
// its lookup agree.
QString text(const char* source)
{
    return QCoreApplication::translate("UserQuestions", source);
}

} // namespace

void UserQuestions::askCredentials(QWidget* parent, const QUrl& url, const QString& realm,
                                   QAuthenticator* authenticator)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(text(QT_TRANSLATE_NOOP("UserQuestions", "需要登录")));
    auto* layout = new QFormLayout(&dialog);
    auto* prompt =
        new QLabel(text(QT_TRANSLATE_NOOP("UserQuestions", "%1 要求输入用户名和密码（%2）"))
                       .arg(url.host(), realm),
                   &dialog);
    // Plain text keeps a host or realm that holds markup from being rendered as rich text.
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    layout->addRow(prompt);
    auto* user = new QLineEdit(&dialog);
    auto* password = new QLineEdit(&dialog);
    password->setEchoMode(QLineEdit::Password);
    layout->addRow(text(QT_TRANSLATE_NOOP("UserQuestions", "用户名:")), user);
    layout->addRow(text(QT_TRANSLATE_NOOP("UserQuestions", "密码:")), password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    // exec blocks in a nested event loop until the dialog closes; closing the window counts as a
    // rejection too.
    if (dialog.exec() != QDialog::Accepted) {
        // A null authenticator tells the engine the request was cancelled.
        *authenticator = QAuthenticator();
        return;
    }
    authenticator->setUser(user->text());
    authenticator->setPassword(password->text());
}

void UserQuestions::askCertificate(QWidget* parent, const QWebEngineCertificateError& error)
{
    // The error shares its state with the engine's request: answering a copy answers it.
    QWebEngineCertificateError answer = error;
    if (!answer.isOverridable()) {
        answer.rejectCertificate();
        return;
    }
    // Deferring keeps the engine's request open while the modal box waits for the user.
    answer.defer();
    // No is the default button, so pressing Enter refuses the certificate.
    const auto choice = QMessageBox::warning(
        parent, text(QT_TRANSLATE_NOOP("UserQuestions", "证书错误")),
        text(QT_TRANSLATE_NOOP(
                 "UserQuestions",
                 "%1 的证书不可信：%2\n仍要继续访问吗？这个网站可能不是它所声称的网站。"))
            .arg(answer.url().host(), answer.description()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (choice == QMessageBox::Yes)
        answer.acceptCertificate();
    else
        answer.rejectCertificate();
}
