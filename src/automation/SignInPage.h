#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Browser;

// What a sign-in page shown asks for. The task fills only the account's user name and password
// (and the page to go to); a field it cannot fill — a code sent by mail or made by an app, a
// captcha, a question — is the user's to fill in the page, and the task waits for them.
struct SignInForm
{
    bool userField = false; // the page has the login form's user name field
    // The labels of the shown, empty fields the task cannot fill, in page order; empty when the
    // page asks for nothing more.
    QStringList asked;
};

class SignInPage
{
public:
    // The page variable the script takes the known fields from, one name or id a line.
    static constexpr const char* kKnownFieldsVariable = "nameartKnownFields";
    static const QString& script();

    // What the page asks for besides the known fields (by name or id, the user name field
    // first); nothing when the page did not answer.
    static std::optional<SignInForm> read(Browser& browser, const QStringList& knownFields);
};
