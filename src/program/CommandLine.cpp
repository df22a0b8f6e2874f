/*
 * Turns nameart's arguments into one ProgramArguments. options() builds a table that pairs each
 * option with a setter writing into that object, and parseOptions runs the arguments through it.
 * parseProgramArguments then refuses combinations that the setters cannot judge one at a time. The
 * setters capture the ProgramArguments by reference, so a table must not outlive the object it was
 * built on. The usage and help texts are built from the same table on a throwaway object, so they
 * come from the same entries the parser reads.
 */
#include "program/CommandLine.h"

#include "base/UiText.h"
#include "program/OptionParser.h"
#include "program/ProgramVersion.h"
#include "sites/SiteProfile.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace {

using Field = std::optional<std::string> ProgramArguments::*;

// Takes any value as given, the empty string included, and never refuses it.
std::function<bool(const std::string&)> text(ProgramArguments& arguments, Field field)
{
    return [&arguments, field](const std::string& value) {
        arguments.*field = value;
        return true;
    };
}

// Writes the value before checking it, so a refused value is still left in the field. The match is
// exact and case-sensitive: --mode Table is refused.
std::function<bool(const std::string&)> oneOf(ProgramArguments& arguments, Field field,
                                              std::vector<std::string> choices)
{
    return [&arguments, field, choices](const std::string& value) {
        arguments.*field = value;
        return std::find(choices.begin(), choices.end(), value) != choices.end();
    };
}

// Refuses only the empty string, as from --glyph-font ""; the file itself is not looked at here.
std::function<bool(const std::string&)> path(ProgramArguments& arguments, Field field)
{
    return [&arguments, field](const std::string& value) {
        arguments.*field = value;
        return !value.empty();
    };
}

// Keeps the text as given; parseBaseAddress only decides whether it is accepted.
std::function<bool(const std::string&)> site(ProgramArguments& arguments)
{
    return [&arguments](const std::string& value) {
        arguments.site = value;
        return parseBaseAddress(value).has_value();
    };
}

// Shared by --timeout and --page-timeout. The whole text must be a decimal int above zero: "90"
// gives 90, while "90s", "0", "-5", "+5" and a number past int's range are all refused. An int
// that fits but exceeds kLongestTimeLimitSeconds, such as 3000000, passes here and is refused
// later by limitTooLong.
std::function<bool(const std::string&)> seconds(ProgramArguments& arguments,
                                                int ProgramArguments::*field)
{
    return [&arguments, field](const std::string& value) {
        int number = 0;
        // On a failed parse std::from_chars leaves number at 0, and that is what the field
        // receives before the refusal.
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), number);
        arguments.*field = number;
        arguments.timeoutGiven = true;
        // Without the end check, "90s" would parse as 90 and its trailing text would be dropped
        // silently.
        return error == std::errc() && end == value.data() + value.size() && number > 0;
    };
}

// The option takes no value, so whatever the parser passes is ignored; these options have an empty
// value name in the table below.
std::function<bool(const std::string&)> flag(ProgramArguments& arguments,
                                             bool ProgramArguments::*field)
{
    return [&arguments, field](const std::string&) {
        arguments.*field = true;
        return true;
    };
}

// Every option nameart knows, in the order the help text lists them.
std::vector<CommandLineOption> options(ProgramArguments& a)
{
    // Each entry holds the option, the name of its value for the help (empty for every flag), its
    // translated help line and the setter that applies it to a.
    return {
        {"--site", "URL",
         commandLineText("CommandLine", "base address of the site (default: the profile's own)"),
         site(a)},
        {"--profile", "NAME|FILE",
         commandLineText(
             "CommandLine",
             "the site: a profile's id (see --list-profiles; default renren) or a profile file"),
         text(a, &ProgramArguments::profile)},
        {"--email", "TEXT", commandLineText("CommandLine", "account e-mail to fill in"),
         text(a, &ProgramArguments::email)},
        {"--password", "TEXT",
         commandLineText(
             "CommandLine",
             "account password to fill in; other local users can read it in the process list "
             "(ps): --password-file or --password-stdin keep it to you"),
         text(a, &ProgramArguments::password)},
        {"--password-file", "FILE",
         commandLineText(
             "CommandLine",
             "read the password from the first line of FILE, which only you may read (chmod 600)"),
         text(a, &ProgramArguments::passwordFile)},
        {"--password-stdin", "",
         commandLineText("CommandLine", "read the password from one line of standard input"),
         flag(a, &ProgramArguments::passwordStdin)},
        {"--remember-password", "",
         commandLineText(
             "CommandLine",
             "keep the password in the desktop's secret store once the site accepts it; "
             "--auto without a password uses the stored one"),
         flag(a, &ProgramArguments::rememberPassword)},
        {"--forget-password", "",
         commandLineText(
             "CommandLine",
             "remove the stored password of the site and --email from the secret store and exit"),
         flag(a, &ProgramArguments::forgetPassword)},
        {"--mode", "MODE",
         commandLineText("CommandLine", "art (name art, the default) or table (friend table)"),
         oneOf(a, &ProgramArguments::mode, {"art", "table"})},
        {"--friends", "SOURCE",
         commandLineText(
             "CommandLine",
             "where a blog's friends come from: members, commenters or all (default: the "
             "profile's; a site with one source ignores it)"),
         oneOf(a, &ProgramArguments::friends, {"members", "commenters", "all"})},
        {"--name", "TEXT", commandLineText("CommandLine", "the name to draw"),
         text(a, &ProgramArguments::name)},
        {"--width", "W",
         commandLineText("CommandLine",
                         "cell and avatar width, written as given (default: the window's)"),
         text(a, &ProgramArguments::width)},
        {"--height", "H",
         commandLineText("CommandLine",
                         "cell and avatar height, written as given (default: the window's)"),
         text(a, &ProgramArguments::height)},
        {"--blank-rows", "N",
         commandLineText(
             "CommandLine",
             "blank rows after each character, the number N begins with (default: the window's)"),
         text(a, &ProgramArguments::blankRows)},
        {"--per-row", "N",
         commandLineText(
             "CommandLine",
             "avatars to a table row, the number N begins with; 0 never ends a row (default: the "
             "window's)"),
         text(a, &ProgramArguments::perRow)},
        {"--every-friend", "",
         commandLineText(
             "CommandLine",
             "art mode: friends follow each other on the drawn dots only, so none repeats before "
             "every friend has appeared (default: the window's choice)"),
         flag(a, &ProgramArguments::everyFriend)},
        {"--glyph-size", "16|24|32",
         commandLineText(
             "CommandLine",
             "dots a side of each drawn character (default 16, the dot-matrix font; 24 and 32 come "
             "from an outline font and hold more friends)"),
         oneOf(a, &ProgramArguments::glyphSize, {"16", "24", "32"})},
        {"--glyph-font", "FILE",
         commandLineText(
             "CommandLine",
             "the outline font for 24 and 32 dots (default: the machine's fonts for the name, "
             "through fontconfig)"),
         path(a, &ProgramArguments::glyphFont)},
        {"--auto", "",
         commandLineText("CommandLine", "run one task unattended, save two screenshots and exit"),
         flag(a, &ProgramArguments::autoRun)},
        {"--timeout", "SECONDS",
         commandLineText(
             "CommandLine",
             "time limit: of the whole task of --auto (default 120), of the avatars of --render "
             "(default 30); at most 2147483 (24 days)"),
         seconds(a, &ProgramArguments::timeoutSeconds)},
        {"--page-timeout", "SECONDS",
         commandLineText(
             "CommandLine",
             "how long a task waits for a page before asking whether to go on waiting (default 60; "
             "at most 2147483)"),
         seconds(a, &ProgramArguments::pageTimeoutSeconds)},
        {"--screenshots", "DIR",
         commandLineText(
             "CommandLine",
             "folder for the screenshots of --auto (default: ../screenshots from the "
             "program's folder, or ~/Pictures/nameart when that folder takes no files)"),
         text(a, &ProgramArguments::screenshotFolder)},
        {"--png", "FILE",
         commandLineText("CommandLine",
                         "with --auto or --render: save the picture of the page there (PNG)"),
         text(a, &ProgramArguments::pngPath)},
        {"--render", "PAGE",
         commandLineText(
             "CommandLine",
             "make the picture of a page file written by nameart-gen or the window into --png "
             "FILE, with no task and no window, and exit"),
         text(a, &ProgramArguments::renderPage)},
        {"--list-profiles", "",
         commandLineText("CommandLine",
                         "list the site profiles found, and those left out and why, and exit"),
         flag(a, &ProgramArguments::listProfiles)},
        {"--verbose", "",
         commandLineText(
             "CommandLine",
             "print each page of the task (asked for, arrived, status, size) and each step's "
             "beginning and end, with their times, on standard error"),
         flag(a, &ProgramArguments::verbose)},
        {"--help", "", commandLineText("CommandLine", "show this text and exit"),
         flag(a, &ProgramArguments::help)},
        {"--version", "", commandLineText("CommandLine", "show the version and exit"),
         flag(a, &ProgramArguments::version)},
    };
}

// A limit longer than a timer can hold would run with no limit or a wrong one: refused.
std::optional<std::string> limitTooLong(const ProgramArguments& arguments)
{
    // --timeout is checked first, so when both are too long only its message is returned. Example:
    // --timeout 3000000 gives "--timeout 3000000 is longer than a timer can hold: at most 2147483
    // seconds (24 days)".
    const std::pair<const char*, int> limits[] = {
        {"--timeout", arguments.timeoutSeconds},
        {"--page-timeout", arguments.pageTimeoutSeconds},
    };
    for (const auto& [name, seconds] : limits)
        if (seconds > kLongestTimeLimitSeconds)
            return withArguments(
                commandLineText("CommandLine", "%1 %2 is longer than a timer can hold: at most "
                                               "%3 seconds (24 days)"),
                {name, std::to_string(seconds), std::to_string(kLongestTimeLimitSeconds)});
    return std::nullopt;
}

// One way to give the password; forgetting it is a run of its own, for one account.
std::optional<std::string> passwordRefusal(const ProgramArguments& arguments)
{
    // Counts the ways the password was given: --password x with --password-stdin makes 2 and is
    // refused, while one option repeated still counts once.
    const int given = int(arguments.password.has_value()) +
                      int(arguments.passwordFile.has_value()) + int(arguments.passwordStdin);
    if (given > 1)
        return commandLineText(
            "CommandLine", "--password, --password-file and --password-stdin exclude each other");
    // text() accepts an empty --password-file name, so it is refused here.
    if (arguments.passwordFile && arguments.passwordFile->empty())
        return commandLineText("CommandLine", "--password-file needs a file name");
    // --forget-password must stand alone: any password source, --remember-password, --auto or
    // --render refuses it, and the account to remove must be named by a non-empty --email.
    if (arguments.forgetPassword) {
        if (given > 0 || arguments.rememberPassword || arguments.autoRun || arguments.renderPage)
            return commandLineText("CommandLine",
                                   "--forget-password goes with --email and the site only");
        if (!arguments.email || arguments.email->empty())
            return commandLineText("CommandLine", "--forget-password needs --email");
    }
    return std::nullopt;
}

} // namespace

// Returns the first refusal found, in the order below, with its reason in error; error is left
// untouched on success.
std::optional<ProgramArguments> parseProgramArguments(const std::vector<std::string>& args,
                                                      std::string& error)
{
    ProgramArguments arguments;
    // Any argument that is not an option, such as a stray word, is refused with its text in the
    // message.
    const std::optional<std::string> refused =
        parseOptions(args, options(arguments), [](const std::string& operand) {
            return std::optional<std::string>(
                withArguments(commandLineText("CommandLine", "unexpected argument %1"), {operand}));
        });
    if (refused) {
        error = *refused;
        return std::nullopt;
    }
    // --help, --version and --list-profiles skip every later check, so nameart --help --timeout
    // 9999999 still shows the help.
    if (arguments.help || arguments.version || arguments.listProfiles)
        return arguments;
    if (const std::optional<std::string> tooLong = limitTooLong(arguments)) {
        error = *tooLong;
        return std::nullopt;
    }
    // text() lets --profile "" through, so the empty name is refused here.
    if (arguments.profile && arguments.profile->empty()) {
        error = commandLineText("CommandLine", "--profile needs a name or a file");
        return std::nullopt;
    }
    if (const std::optional<std::string> refusal = passwordRefusal(arguments)) {
        error = *refusal;
        return std::nullopt;
    }
    // This comes before the empty-name check below, so --render "" given alone reports the missing
    // --png.
    if (arguments.renderPage && !arguments.pngPath) {
        error = commandLineText("CommandLine", "--render needs --png FILE");
        return std::nullopt;
    }
    // --png given alone is refused: only --auto or --render makes the picture.
    if (arguments.pngPath && !arguments.autoRun && !arguments.renderPage) {
        error = commandLineText("CommandLine", "--png goes with --auto or --render");
        return std::nullopt;
    }
    // Checked last, once --png and --render are known to be paired correctly.
    if ((arguments.pngPath && arguments.pngPath->empty()) ||
        (arguments.renderPage && arguments.renderPage->empty())) {
        error = commandLineText("CommandLine", "--png and --render need a file name");
        return std::nullopt;
    }
    return arguments;
}

std::string programUsage()
{
    // The table needs an object to bind its setters to; none of them is called here.
    ProgramArguments unused;
    return usageLine("nameart", optionsSynopsis(options(unused)));
}

std::string programHelp()
{
    ProgramArguments unused;
    // The usage line, a blank line, the one-sentence description, another blank line, then the
    // options in table order.
    return programUsage() + "\n\n" +
           commandLineText(
               "CommandLine",
               "Draws a name with your friends' avatars and puts it into a blog entry.") +
           "\n\n" + optionsHelp(options(unused));
}

std::string programVersionLine()
{
    return std::string("nameart ") + kProgramVersion;
}
