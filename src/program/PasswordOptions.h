#pragma once

#include <QString>
#include <optional>
#include <string>

class PasswordStore;
struct ProgramArguments;

// The command line's password options, before and around the window's run.

// The password comes from a file or standard input instead of the command line, where others
// could read it. False, with the reason said on standard error, when it cannot be had.
bool readGivenPassword(ProgramArguments& arguments);

// --forget-password: the stored password of the site and account goes. Returns the exit
// status, the outcome said on standard error.
int forgetPassword(PasswordStore& store, const std::string& siteBase, const QString& account);

// The stored password of the site and account, for an unattended run given none; none stored
// is said on standard error, and the run ends before any page of the site opens.
std::optional<QString> storedPassword(PasswordStore& store, const std::string& siteBase,
                                      const QString& account);

// One line on standard error, as every message of the program's.
void printError(const QString& line);
