/*
 * Handles the command line's passwords: one given through a file or standard input is read into
 * the arguments, and a stored one is removed or read through PasswordStore. waitForAnswer turns
 * the store's answer, handed back through a callback, into a returned PasswordAnswer. Every
 * failure is said in one line on standard error.
 */
#include "program/PasswordOptions.h"

#include "base/UiText.h"
#include "program/CommandLine.h"
#include "secrets/PasswordInput.h"
#include "secrets/PasswordStore.h"

#include <cstdio>
#include <unistd.h>

namespace {

QString storedAccount(const std::string& siteBase, const QString& account)
{
    // The account-at-site phrase is translated as a whole, so each language can order its two
    // parts.
    return QString::fromStdString(commandLineText("main", "%1 at %2"))
        .arg(account, QString::fromStdString(siteBase));
}

} // namespace

void printError(const QString& line)
{
    // toLocal8Bit gives the line in the locale's encoding.
    std::fprintf(stderr, "nameart: %s\n", line.toLocal8Bit().constData());
}

bool readGivenPassword(ProgramArguments& arguments)
{
    std::string error;
    std::optional<std::string> password;
    // A password file wins over --password-stdin when both are given; with neither, the arguments
    // stay as they are and the result is true.
    if (arguments.passwordFile)
        password = readPasswordFile(*arguments.passwordFile, error);
    else if (arguments.passwordStdin)
        password = readPasswordLine(STDIN_FILENO, error);
    else
        return true;
    if (!password) {
        // The reader's reason is printed as it came back.
        std::fprintf(stderr, "nameart: %s\n", error.c_str());
        return false;
    }
    arguments.password = std::move(password);
    return true;
}

int forgetPassword(PasswordStore& store, const std::string& siteBase, const QString& account)
{
    const QString key = passwordKey(siteBase, account);
    const PasswordAnswer answer = waitForAnswer(
        [&](PasswordStore::Answered answered) { store.remove(key, std::move(answered)); });
    // A failed removal ends with status 1 and the store's reason.
    if (!answer.ok()) {
        printError(answer.reason);
        return 1;
    }
    // Success is said on standard error too, leaving standard output empty.
    printError(
        QString::fromStdString(commandLineText("main", "no password is stored any more for %1"))
            .arg(storedAccount(siteBase, account)));
    return 0;
}

std::optional<QString> storedPassword(PasswordStore& store, const std::string& siteBase,
                                      const QString& account)
{
    const QString key = passwordKey(siteBase, account);
    const PasswordAnswer answer = waitForAnswer(
        [&](PasswordStore::Answered answered) { store.read(key, std::move(answered)); });
    if (answer.ok())
        return answer.password;
    QString line =
        QString::fromStdString(commandLineText("main", "no password given (--password-file, "
                                                       "--password-stdin) and none stored for %1"))
            .arg(storedAccount(siteBase, account));
    // The store's reason is appended only when it gave one, so a plain absence reads as the
    // sentence alone.
    if (!answer.reason.isEmpty())
        line += QStringLiteral(": ") + answer.reason;
    printError(line);
    return std::nullopt;
}
