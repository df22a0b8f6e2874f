#pragma once

#include <QString>

class QAuthenticator;
class QUrl;
class QWebEngineCertificateError;
class QWidget;

// The questions a browser puts to its user that the engine leaves to the program: a site's
// request for a user name and password, and a certificate the engine does not trust.
namespace UserQuestions {

// Asks for the user name and password the site at url wants for realm. Filled in when the user
// gives them; cleared (the request cancelled) when they cancel.
void askCredentials(QWidget* parent, const QUrl& url, const QString& realm,
                    QAuthenticator* authenticator);

// Asks whether to go on to a site whose certificate failed; an error that cannot be
// overridden is refused without asking.
void askCertificate(QWidget* parent, const QWebEngineCertificateError& error);

} // namespace UserQuestions
