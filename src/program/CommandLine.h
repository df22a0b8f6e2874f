#pragma once

#include <optional>
#include <string>
#include <vector>

// How long --render waits for the avatars: --timeout when given, else 30 seconds.
inline constexpr int kRenderTimeLimitSeconds = 30;

// The longest time limit a timer can hold: its milliseconds must fit in an int.
inline constexpr int kLongestTimeLimitSeconds = 2147483;

// What nameart was asked to do. Values the user did not give stay empty, so the window knows
// which of its boxes the command line sets for this run.
struct ProgramArguments
{
    std::optional<std::string> site;    // base address of the site
    std::optional<std::string> profile; // --profile NAME|FILE
    bool listProfiles = false;
    std::optional<std::string> email;
    std::optional<std::string> password;
    std::optional<std::string> passwordFile; // its first line is the password
    bool passwordStdin = false;              // one line of standard input is
    bool rememberPassword = false;           // into the secret store once the site accepts it
    bool forgetPassword = false;             // out of the secret store, then exit
    std::optional<std::string> mode;         // "art" or "table"
    std::optional<std::string> friends;      // "members", "commenters" or "all"
    std::optional<std::string> name;
    // The page's settings, as nameart-gen takes them: the boxes' texts, written as given.
    std::optional<std::string> width;
    std::optional<std::string> height;
    std::optional<std::string> blankRows;
    std::optional<std::string> perRow;
    bool everyFriend = false;             // 好友不重复: each friend once before any repeats
    std::optional<std::string> glyphSize; // "16", "24" or "32"
    std::optional<std::string> glyphFont; // an outline font file for 24 and 32
    bool autoRun = false;
    int timeoutSeconds = 120;
    bool timeoutGiven = false;
    int pageTimeoutSeconds = 60; // a task waiting this long for a page asks what to do
    std::optional<std::string> screenshotFolder;
    std::optional<std::string> pngPath;    // the picture of the page, with --auto or --render
    std::optional<std::string> renderPage; // a page file to make the picture of, no window
    bool verbose = false; // every page and step of the task, timed, on standard error
    bool help = false;
    bool version = false;

    int renderTimeoutSeconds() const
    {
        return timeoutGiven ? timeoutSeconds : kRenderTimeLimitSeconds;
    }
};

// Reads the arguments after the program name; on a refused argument returns nothing and sets
// error to a one-line reason. Needs no window system: --help and --version are answered
// before one starts.
std::optional<ProgramArguments> parseProgramArguments(const std::vector<std::string>& args,
                                                      std::string& error);

// "usage: nameart [--site URL] ...", and the help text listing every option.
std::string programUsage();
std::string programHelp();
// "nameart 1.0"
std::string programVersionLine();
