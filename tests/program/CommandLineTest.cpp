// nameart's command line: read before any window exists, so help, version and refusals need
// no display.
#include "program/CommandLine.h"
#include "program/DisplayPlatform.h"
#include "program/ProgramVersion.h"

#include "HelpText.h"
#include "ProgramRun.h"
#include "TemporaryFolder.h"

#include <climits>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Parses arguments that must be accepted. On refusal, the test records the error and goes on with
// default arguments.
ProgramArguments parsed(const std::vector<std::string>& args)
{
    std::string error;
    const std::optional<ProgramArguments> arguments = parseProgramArguments(args, error);
    EXPECT_TRUE(arguments.has_value()) << error;
    return arguments.value_or(ProgramArguments{});
}

TEST(CommandLineTest, NothingGivenLeavesEveryBoxToTheWindow)
{
    // Options not given stay empty optionals, so the window's own boxes keep their values. The two
    // time limits have fixed defaults instead.
    const ProgramArguments arguments = parsed({});
    EXPECT_FALSE(arguments.site || arguments.email || arguments.password || arguments.mode ||
                 arguments.name || arguments.screenshotFolder);
    EXPECT_FALSE(arguments.autoRun || arguments.help || arguments.version || arguments.verbose);
    EXPECT_EQ(arguments.timeoutSeconds, 120);
    EXPECT_EQ(arguments.pageTimeoutSeconds, 60);
}

TEST(CommandLineTest, ValuesAsNextArgumentOrAfterEquals)
{
    const ProgramArguments arguments =
        parsed({"--site", "http://127.0.0.1:8080", "--email=a@b.test", "--password", "", "--mode",
                "table", "--name=你好", "--auto", "--timeout", "30", "--screenshots", "/tmp/shots",
                "--page-timeout=5", "--verbose", "--glyph-size", "24", "--glyph-font=/f.ttf"});
    EXPECT_EQ(arguments.site, "http://127.0.0.1:8080");
    EXPECT_EQ(arguments.email, "a@b.test");
    EXPECT_EQ(arguments.password, "") << "given empty is still given";
    EXPECT_EQ(arguments.mode, "table");
    EXPECT_TRUE(arguments.verbose);
    EXPECT_EQ(arguments.name, "你好");
    EXPECT_TRUE(arguments.autoRun);
    EXPECT_EQ(arguments.timeoutSeconds, 30);
    EXPECT_EQ(arguments.screenshotFolder, "/tmp/shots");
    EXPECT_EQ(arguments.pageTimeoutSeconds, 5);
    EXPECT_EQ(arguments.glyphSize, "24");
    EXPECT_EQ(arguments.glyphFont, "/f.ttf");
}

// The page's settings, with nameart-gen's names: texts taken as given, the boxes' own.
TEST(CommandLineTest, PageSettingsAsNameartGenTakesThem)
{
    // Width, height, blank rows and per-row are kept as the texts given, even "20px" and "2a"; the
    // parser does not judge them.
    const ProgramArguments given = parsed({"--width", "24", "--height=20px", "--blank-rows", "2a",
                                           "--per-row", "0", "--every-friend"});
    EXPECT_EQ(given.width, "24");
    EXPECT_EQ(given.height, "20px");
    EXPECT_EQ(given.blankRows, "2a");
    EXPECT_EQ(given.perRow, "0");
    EXPECT_TRUE(given.everyFriend);
    const ProgramArguments none = parsed({});
    EXPECT_FALSE(none.width || none.height || none.blankRows || none.perRow || none.everyFriend);
    std::string error;
    // A flag refuses any value after "=".
    EXPECT_FALSE(parseProgramArguments({"--every-friend=yes"}, error));
    EXPECT_EQ(error, "--every-friend takes no value");
}

TEST(CommandLineTest, SiteIsAProfileAndABase)
{
    // --profile chooses the site's profile and --site its base address, and both are kept.
    const ProgramArguments chosen = parsed({"--profile", "wordpress", "--site", "https://h/club"});
    EXPECT_EQ(chosen.profile, "wordpress");
    EXPECT_EQ(chosen.site, "https://h/club");
    EXPECT_FALSE(chosen.listProfiles);
    EXPECT_TRUE(parsed({"--list-profiles"}).listProfiles);
    EXPECT_FALSE(parsed({}).profile);
}

TEST(CommandLineTest, FriendsComeFromTheSourceGivenOrTheProfiles)
{
    // Only these three exact lower-case sources pass; "Members" is among the refused cases below.
    for (const char* source : {"members", "commenters", "all"})
        EXPECT_EQ(parsed({"--friends", source}).friends, source);
    EXPECT_FALSE(parsed({}).friends) << "the profile's own default";
}

TEST(CommandLineTest, PictureOfTheTaskOrOfAPageFile)
{
    // --png with --auto names the picture of the task, and --render stays unset.
    const ProgramArguments task = parsed({"--auto", "--png", "a.png"});
    EXPECT_EQ(task.pngPath, "a.png");
    EXPECT_FALSE(task.renderPage);

    const ProgramArguments page = parsed({"--render", "temp.html", "--png=b.png"});
    EXPECT_EQ(page.renderPage, "temp.html");
    EXPECT_EQ(page.pngPath, "b.png");
    // A render's time limit defaults to 30 seconds, not the 120 of timeoutSeconds, and --timeout
    // replaces it.
    EXPECT_EQ(page.renderTimeoutSeconds(), 30);
    EXPECT_EQ(parsed({"--render", "p", "--png", "b", "--timeout", "5"}).renderTimeoutSeconds(), 5);
}

TEST(CommandLineTest, RefusedArgumentsGiveOneLineReasons)
{
    // Each case pairs refused arguments with the exact one-line reason. The timer cases turn on
    // milliseconds held in an int: 2147483 s is 2147483000 ms, under INT_MAX 2147483647, while
    // 2147484 s is 2147484000 ms, past it. 4294968000 ms would wrap to 704 ms. 2147483648 is
    // itself past INT_MAX and gets the plain bad-value reason.
    const struct
    {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--colour", "red"}, "unknown option --colour"},
        {{"-platform", "xcb"}, "unknown option -platform"},
        {{"--mode", "poster"}, "bad value for --mode: poster"},
        {{"--friends", "everyone"}, "bad value for --friends: everyone"},
        {{"--friends", "Members"}, "bad value for --friends: Members"},
        {{"--timeout", "0"}, "bad value for --timeout: 0"},
        {{"--timeout", "12s"}, "bad value for --timeout: 12s"},
        {{"--page-timeout", "-1"}, "bad value for --page-timeout: -1"},
        // Longer than a timer's milliseconds can hold: once no limit, once about a second.
        {{"--timeout", "2147484"},
         "--timeout 2147484 is longer than a timer can hold: at most 2147483 seconds (24 days)"},
        {{"--timeout", "4294968"},
         "--timeout 4294968 is longer than a timer can hold: at most 2147483 seconds (24 days)"},
        {{"--page-timeout=2147484"},
         "--page-timeout 2147484 is longer than a timer can hold: "
         "at most 2147483 seconds (24 days)"},
        {{"--render", "p", "--png", "b", "--timeout", "2147484"},
         "--timeout 2147484 is longer than a timer can hold: at most 2147483 seconds (24 days)"},
        {{"--timeout", "2147483648"}, "bad value for --timeout: 2147483648"},
        {{"--site", "http://"}, "bad value for --site: http://"},
        {{"--site", "ftp://site.test"}, "bad value for --site: ftp://site.test"},
        {{"--name"}, "--name needs a value"},
        {{"--auto=yes"}, "--auto takes no value"},
        {{"extra"}, "unexpected argument extra"},
        {{"--", "--auto"}, "unexpected argument --auto"},
        {{"--png", "x.png"}, "--png goes with --auto or --render"},
        {{"--render", "page.html"}, "--render needs --png FILE"},
        {{"--render", "", "--png", "x.png"}, "--png and --render need a file name"},
        {{"--profile="}, "--profile needs a name or a file"},
        {{"--profile"}, "--profile needs a value"},
        {{"--glyph-size", "20"}, "bad value for --glyph-size: 20"},
        {{"--glyph-size", "16px"}, "bad value for --glyph-size: 16px"},
        {{"--glyph-font="}, "bad value for --glyph-font: "},
        {{"--password", "x", "--password-stdin"},
         "--password, --password-file and --password-stdin exclude each other"},
        {{"--password-file", "f", "--password", "x"},
         "--password, --password-file and --password-stdin exclude each other"},
        {{"--password-file="}, "--password-file needs a file name"},
        {{"--forget-password"}, "--forget-password needs --email"},
        {{"--forget-password", "--email", "a@b", "--auto"},
         "--forget-password goes with --email and the site only"},
        {{"--forget-password", "--email", "a@b", "--password-stdin"},
         "--forget-password goes with --email and the site only"},
    };
    // Every case must be refused and must give its reason word for word; the first argument labels
    // a failure.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseProgramArguments(c.args, error).has_value()) << c.args[0];
        EXPECT_EQ(error, c.reason);
    }
}

TEST(CommandLineTest, TheLongestLimitATimerHoldsIsTaken)
{
    // The largest value accepted for both limits.
    const ProgramArguments arguments =
        parsed({"--timeout", "2147483", "--page-timeout", "2147483", "--auto"});
    EXPECT_EQ(arguments.timeoutSeconds, 2147483);
    EXPECT_EQ(arguments.pageTimeoutSeconds, 2147483);
    // The product is computed in long long so that the check itself cannot overflow.
    EXPECT_LE(arguments.timeoutSeconds * 1000LL, (long long)INT_MAX);
}

TEST(CommandLineTest, PasswordOptions)
{
    const ProgramArguments file =
        parsed({"--password-file", "pw.txt", "--remember-password", "--auto"});
    EXPECT_EQ(file.passwordFile, "pw.txt");
    EXPECT_TRUE(file.rememberPassword);
    EXPECT_FALSE(file.password || file.passwordStdin || file.forgetPassword);
    EXPECT_TRUE(parsed({"--password-stdin", "--auto"}).passwordStdin);
    // --forget-password is accepted with --email and a site, and nothing else.
    EXPECT_TRUE(parsed({"--forget-password", "--email", "a@b", "--site", "h:1"}).forgetPassword);
    // The help says that a password on the command line is there for others to read.
    EXPECT_NE(programHelp().find("other local users can read it in the process list"),
              std::string::npos);
}

TEST(CommandLineTest, HelpListsEveryOptionUnderTheUsageLine)
{
    const std::string help = programHelp();
    // The help opens with the usage line and a newline.
    EXPECT_TRUE(help.starts_with(programUsage() + "\n"));
    EXPECT_TRUE(programUsage().starts_with("usage: nameart [--site URL]"));
    for (const char* option : {"--site URL",
                               "--email TEXT",
                               "--password TEXT",
                               "--mode MODE",
                               "--friends SOURCE",
                               "--name TEXT",
                               "--width W",
                               "--height H",
                               "--blank-rows N",
                               "--per-row N",
                               "--every-friend",
                               "--auto",
                               "--timeout SECONDS",
                               "--page-timeout SECONDS",
                               "--screenshots DIR",
                               "--png FILE",
                               "--render PAGE",
                               "--verbose",
                               "--help",
                               "--version",
                               "--profile NAME|FILE",
                               "--list-profiles",
                               "--glyph-size 16|24|32",
                               "--glyph-font FILE",
                               "--password-file FILE",
                               "--password-stdin",
                               "--remember-password",
                               "--forget-password"}) {
        // In the usage line, every option sits in its own brackets.
        EXPECT_NE(programUsage().find(std::string("[") + option + "]"), std::string::npos)
            << option;
        // In the help, each option begins a line indented by two spaces and is followed by a space
        // before its description.
        EXPECT_NE(help.find(std::string("\n  ") + option + " "), std::string::npos) << option;
    }
}

// The program itself, with no display and no Qt platform chosen.
class ProgramWithoutDisplay : public testing::Test
{
protected:
    // Runs nameart with /dev/null as standard input and the fixture's folder, under env -i with
    // only PATH set. No display, Qt platform or locale variable reaches the program.
    ProcessRun run(const std::vector<std::string>& args)
    {
        std::vector<std::string> command{NAMEART_PROGRAM};
        command.insert(command.end(), args.begin(), args.end());
        return runProgram(command, "/dev/null", folder, "env -i PATH=/usr/bin:/bin");
    }

    TemporaryFolder folder;
};

TEST_F(ProgramWithoutDisplay, HelpAndVersionAnswerAndExitZero)
{
    // --help prints exactly programHelp on standard output and nothing on standard error.
    const ProcessRun help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0) << help.err;
    EXPECT_EQ(help.out, programHelp());
    EXPECT_TRUE(help.err.empty()) << help.err;

    // --version is answered and exits 0 even when given with --auto.
    const ProcessRun version = run({"--auto", "--version"});
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out, std::string("nameart ") + kProgramVersion + "\n" + kLicenceNotice);
    EXPECT_NE(version.out.find("GPL-3.0-or-later"), std::string::npos);
}

TEST_F(ProgramWithoutDisplay, BadOptionExitsTwoWithTheReasonAndTheUsageLine)
{
    // A refusal writes "nameart: " and the reason, then the usage line, to standard error and
    // exits 2.
    const ProcessRun result = run({"--mode", "poster"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "nameart: bad value for --mode: poster\n" + programUsage() + "\n");
    EXPECT_TRUE(result.out.empty());

    // The timer-bound refusal takes the same path as other bad values.
    const ProcessRun tooLong = run({"--auto", "--timeout", "2147484"});
    EXPECT_EQ(tooLong.exitCode, 2);
    EXPECT_TRUE(tooLong.err.starts_with("nameart: --timeout 2147484 is longer than a timer"))
        << tooLong.err;
}

// --help and the refusals speak the locale's language, as the window does; the C locale, a
// script's bare environment, reads English. The options keep their names.
TEST_F(ProgramWithoutDisplay, HelpAndRefusalsInTheLocalesLanguage)
{
    // Each environment is added after env -i. LANGUAGE=zh_CN:en over a German LANG gives Chinese,
    // but LANGUAGE=zh with LANG=C gives English, as does an empty environment.
    const struct
    {
        const char* environment;
        bool chinese;
    } cases[] = {
        {"LANG=zh_CN.UTF-8", true},    {"LANGUAGE=zh_CN:en LANG=de_DE.UTF-8", true},
        {"LANG=en_US.UTF-8", false},   {"LANG=C.UTF-8", false},
        {"LANGUAGE=zh LANG=C", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        // Same as run, with the case's variables added after env -i.
        const auto runIn = [&](const std::vector<std::string>& args) {
            std::vector<std::string> command{NAMEART_PROGRAM};
            command.insert(command.end(), args.begin(), args.end());
            return runProgram(command, "/dev/null", folder,
                              std::string("env -i PATH=/usr/bin:/bin ") + c.environment);
        };
        const ProcessRun help = runIn({"--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.starts_with(c.chinese ? "用法：nameart [--site URL] "
                                                   : "usage: nameart [--site URL] "))
            << help.out;
        // In Chinese, only the options are checked against the English help; in English, the whole
        // help must match.
        expectEveryOptionDescribedIn(help.out, programHelp(), c.chinese);
        if (!c.chinese) {
            EXPECT_EQ(help.out, programHelp());
        }

        const ProcessRun refused = runIn({"--mode", "poster"});
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(refused.err.starts_with(c.chinese
                                                ? "nameart: --mode 的值无效：poster\n用法：nameart "
                                                : "nameart: bad value for --mode: poster\nusage: "))
            << refused.err;
        // An unreadable password file is not a usage error: it exits 1, and the message carries
        // the file's path.
        const ProcessRun unread = runIn({"--auto", "--password-file", folder.file("none")});
        EXPECT_EQ(unread.exitCode, 1);
        EXPECT_TRUE(unread.err.starts_with(
            (c.chinese ? "nameart: 无法读取密码文件 " : "nameart: cannot read the password file ") +
            folder.file("none")))
            << unread.err;
    }
}

// The program speaks the locale's language: the English translation is found beside it; C and
// Chinese locales keep the texts as written.
TEST_F(ProgramWithoutDisplay, RenderSaysWhyInTheLocalesLanguage)
{
    // A page with an empty body, which --render refuses as having nothing to draw.
    const std::string page = folder.write("empty.html", "<html><body></body></html>");
    const std::string chinese =
        "nameart --render: 页面上没有可画的内容 (the page has nothing to draw)\n";
    // The Chinese text carries its English in brackets. LANGUAGE=en over a German LANG still picks
    // English, and the expected text only has to appear somewhere in standard error.
    const std::pair<const char*, std::string> cases[] = {
        {"LANG=C", chinese},
        {"LANG=zh_CN.UTF-8", chinese},
        {"LANG=en_US.UTF-8", "nameart --render: The page has nothing to draw\n"},
        {"LANGUAGE=en LANG=de_DE.UTF-8", "nameart --render: The page has nothing to draw\n"},
    };
    for (const auto& [locale, said] : cases) {
        const ProcessRun result =
            runProgram({NAMEART_PROGRAM, "--render", page, "--png", folder.file("p.png")},
                       "/dev/null", folder, std::string("env -i PATH=/usr/bin:/bin ") + locale);
        // Exit 1, not 2: the arguments are accepted, and the page itself fails.
        EXPECT_EQ(result.exitCode, 1) << locale;
        EXPECT_NE(result.err.find(said), std::string::npos) << locale << ": " << result.err;
    }
}

// The shipped profiles beside the program, then the user's own; a broken one is listed as left
// out, and the program still answers.
TEST_F(ProgramWithoutDisplay, ListProfilesNeedsNoDisplay)
{
    // XDG_CONFIG_HOME points at config in the temporary folder, so the user's profiles are read
    // from config/nameart/sites there.
    const std::string sites = folder.file("config/nameart/sites");
    std::filesystem::create_directories(sites);
    // A copy of the shipped wordpress profile, listed under the id club that its file name gives.
    folder.write("config/nameart/sites/club.json",
                 TemporaryFolder::read(NAMEART_SITES_SOURCE_DIR "/wordpress.json"));
    // The name is a number rather than a text, so this profile is left out.
    folder.write("config/nameart/sites/broken.json", "{\"name\": 1}");
    // The shipped profiles are read from a sites folder beside the program.
    const std::string beside = std::filesystem::path(NAMEART_PROGRAM).parent_path() / "sites";
    const ProcessRun listed =
        runProgram({NAMEART_PROGRAM, "--list-profiles"}, "/dev/null", folder,
                   "env -i PATH=/usr/bin:/bin XDG_CONFIG_HOME=" + folder.file("config"));
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    // One tab-separated line per profile: id, name, base address and file. The left-out file comes
    // last with its reason, all on standard output.
    EXPECT_EQ(listed.out, "renren\t人人网\thttp://www.renren.com\t" + beside + "/renren.json\n" +
                              "club\tWordPress\thttp://localhost\t" + sites + "/club.json\n" +
                              "wordpress\tWordPress\thttp://localhost\t" + beside +
                              "/wordpress.json\n" + "left out: " + sites +
                              "/broken.json: name: not a text\n");
    EXPECT_TRUE(listed.err.empty()) << listed.err;
}

TEST_F(ProgramWithoutDisplay, UnknownProfileExitsTwo)
{
    // An unknown profile name is a usage error with exit code 2 that points to --list-profiles; no
    // usage line follows it.
    const ProcessRun result = run({"--profile", "nosuch"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err,
              "nameart: no site profile \"nosuch\" (nameart --list-profiles lists them)\n");
}

// A broken file is said at start, before anything else: here it explains the missing id.
TEST_F(ProgramWithoutDisplay, LeftOutProfilesAreSaidOnStandardError)
{
    std::filesystem::create_directories(folder.file("config/nameart/sites"));
    // A profile with a name and no base address.
    const std::string broken = folder.write("config/nameart/sites/club.json", "{\"name\": \"x\"}");
    const ProcessRun result =
        runProgram({NAMEART_PROGRAM, "--profile", "club"}, "/dev/null", folder,
                   "env -i PATH=/usr/bin:/bin XDG_CONFIG_HOME=" + folder.file("config"));
    EXPECT_EQ(result.exitCode, 2);
    // The left-out notice comes first, then the refusal, since club is not among the profiles that
    // were read.
    EXPECT_EQ(result.err, "nameart: site profile left out: " + broken + ": base: missing\n" +
                              "nameart: no site profile \"club\" (nameart --list-profiles lists "
                              "them)\n");
}

// Where no window can be shown, the program says so in one line and exits 1: it never aborts
// with a core dump. Its last line is the reason (root's sandbox notice may come before it).
TEST_F(ProgramWithoutDisplay, AWindowThatCannotBeShownIsRefusedInOneLine)
{
    struct Case
    {
        const char* environment;
        std::vector<std::string> args;
        std::string reason;
    };
    // The expected reasons come from choosePlatform and platformFailureLine, not from written-out
    // text.
    const Case cases[] = {
        {"", {}, choosePlatform(true, {}).refusal},
        {"", {"--name", "x"}, choosePlatform(true, {}).refusal},
        {"QT_QPA_PLATFORM=xcb",
         {"--auto"},
         choosePlatform(false, {nullptr, nullptr, "xcb"}).refusal},
        // A display named but not there: Qt's platform fails as it starts.
        {"DISPLAY=:97", {}, platformFailureLine("xcb", true)},
        {"DISPLAY=:97",
         {"--auto", "--site", "http://127.0.0.1:9"},
         platformFailureLine("xcb", false)},
    };
    for (const Case& c : cases) {
        std::vector<std::string> command{NAMEART_PROGRAM};
        command.insert(command.end(), c.args.begin(), c.args.end());
        // HOME points into the temporary folder, and each case adds its own variables after it.
        const ProcessRun result = runProgram(command, "/dev/null", folder,
                                             std::string("env -i PATH=/usr/bin:/bin HOME=") +
                                                 folder.file("home") + " " + c.environment);
        EXPECT_EQ(result.exitCode, 1) << c.environment << "\n" << result.err;
        // The reason must be the last line of standard error, or the whole of it.
        EXPECT_TRUE(result.err.ends_with("\n" + c.reason + "\n") || result.err == c.reason + "\n")
            << c.environment << "\n"
            << result.err;
        EXPECT_TRUE(result.out.empty()) << result.out;
    }
}

} // namespace
