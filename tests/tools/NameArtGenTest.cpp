// nameart-gen run as a process, as a user runs it.
#include "generate/FontFinder.h"
#include "generate/PageGenerator.h"
#include "program/ProgramVersion.h"

#include "HelpText.h"
#include "PageLines.h"
#include "ProgramRun.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

class NameArtGenTest : public testing::Test
{
protected:
    // Runs nameart-gen with args, standard input from the file stdinPath, in the C locale
    // (English) unless the environment is given ("LANG=zh_CN.UTF-8").
    ProcessRun run(const std::vector<std::string>& args, const std::string& stdinPath,
                   const std::string& environment = "LC_ALL=C.UTF-8")
    {
        // NAMEART_GEN is the built program's path from the build. The arguments follow it
        // unchanged.
        std::vector<std::string> command{NAMEART_GEN};
        command.insert(command.end(), args.begin(), args.end());
        // env first unsets every locale variable and then sets only the given ones, so the test
        // runner's own locale cannot leak into what is checked.
        return runProgram(command, stdinPath, folder_,
                          "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + environment);
    }

    // The usual form reads the three-friend payload from standard input.
    ProcessRun run(const std::vector<std::string>& args) { return run(args, payloadFile_); }

    // Builds the reference output in-process with generatePage, filling in the font paths the
    // build supplies. Because each case compares byte for byte, any option that maps to different
    // settings shows up. settings is taken by value so the caller's copy stays unchanged.
    static std::string expectedPage(const std::string& payload, GenerationSettings settings)
    {
        if (settings.fontPath.empty())
            settings.fontPath = NAMEART_HZK16;
        if (settings.fallbackFontPath.empty())
            settings.fallbackFontPath = NAMEART_UNIFONT16;
        const GenerationResult result = generatePage(payload, settings);
        EXPECT_EQ(result.status, GenerationResult::Status::Written) << result.message;
        return result.pageBytes;
    }

    // Declared before payload_ and payloadFile_, so it is built first and exists when payloadFile_
    // is written.
    TemporaryFolder folder_;
    const std::string payload_ = payloadOf({
        {"101", R"(\u5f20\u4e09)", R"(http:\/\/i.test\/101.jpg)"},
        {"102", R"(Li \u9e7f)", R"(http:\/\/i.test\/102.jpg)"},
        {"103", "Cat", R"(http:\/\/i.test\/103.jpg)"},
    });
    const std::string payloadFile_ = folder_.write("payload.txt", payload_);
};

TEST_F(NameArtGenTest, DefaultsDrawLuLanFromStandardInputWithTheFontBesideIt)
{
    // With no arguments the payload comes from standard input and the page goes to standard
    // output.
    const ProcessRun result = run({});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, expectedPage(payload_, GenerationSettings{}));
    const std::vector<std::string> lines = splitLines(result.out);
    // The art page draws many linked cells, so more than 50 closing anchors are expected.
    EXPECT_GT(std::count(lines.begin(), lines.end(), "</a>"), 50);
    // The profile link for friend 102 is built from the id and appears with plain, unescaped
    // slashes.
    EXPECT_NE(result.out.find("http://www.renren.com/profile.do?id=102"), std::string::npos);
    EXPECT_TRUE(result.err.empty()) << result.err;
}

TEST_F(NameArtGenTest, OptionsAreUsedAsTheWindowUsesItsBoxes)
{
    const std::string out = folder_.file("temp.html");
    // Standard input is /dev/null, so the page can only come from the positional payload file.
    // --out takes the page, so standard output stays empty.
    const ProcessRun result = run({"--mode", "table", "--per-row=2", "--site",
                                   "http://127.0.0.1:8080/", "--out", out, payloadFile_},
                                  "/dev/null");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.out.empty());
    GenerationSettings settings;
    settings.mode = PageMode::FriendTable;
    settings.perRow = "2";
    settings.mainHost = "127.0.0.1:8080";
    EXPECT_EQ(TemporaryFolder::read(out), expectedPage(payload_, settings));
}

TEST_F(NameArtGenTest, ArtOptionsReachThePage)
{
    // "-" names standard input as the payload. Width, height and blank rows are passed on as text,
    // "12px" and "2.5" included.
    const ProcessRun result = run({"--name", "啊A", "--width", "12px", "--height", "9",
                                   "--blank-rows", "2.5", "--font", NAMEART_HZK16, "-"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    GenerationSettings settings;
    settings.name = "啊A";
    settings.width = "12px";
    settings.height = "9";
    settings.blankRows = "2.5";
    EXPECT_EQ(result.out, expectedPage(payload_, settings));
}

// Drawn cells per character of a name-art page: each character's 256 cells, in order.
std::vector<int> drawnCellsPerCharacter(const std::string& page)
{
    // Counting is valid only for 16-pixel glyphs, where each character is a 16 by 16 grid of 256
    // cells.
    std::vector<int> drawn;
    int cells = 0;
    for (const std::string& line : splitLines(page)) {
        if (line.starts_with("<td width="))
            ++cells;
        // A new character starts at cells 1, 257, 513 and so on, since each of these leaves 1 when
        // divided by 256. The first cell of the second character is therefore cell 257.
        if (cells % 256 == 1 && line.starts_with("<td width="))
            drawn.push_back(0);
        // Each image line belongs to the character whose grid is currently being counted.
        if (line.starts_with("<img "))
            ++drawn.back();
    }
    return drawn;
}

TEST_F(NameArtGenTest, EveryLetterOfAMixedScriptNameIsDrawnWithTheFallbackBesideIt)
{
    // "張偉 Zoë" is six characters: two Han characters, a space, and three Latin letters, one of
    // them accented.
    const ProcessRun result = run({"--name", "張偉 Zoë"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    GenerationSettings settings;
    settings.name = "張偉 Zoë";
    EXPECT_EQ(result.out, expectedPage(payload_, settings));
    const std::vector<int> drawn = drawnCellsPerCharacter(result.out);
    // Six characters give six grids. Only the space, at index 2, is expected to have no drawn
    // cells.
    ASSERT_EQ(drawn.size(), 6u);
    for (const std::size_t k : {0, 1, 3, 4, 5})
        EXPECT_GT(drawn[k], 10) << "character " << k;
    EXPECT_EQ(drawn[2], 0);
}

TEST_F(NameArtGenTest, FallbackFontOptionReplacesTheOneBesideIt)
{
    // An unreadable fallback font is not an error: exit code 0 and empty standard error are
    // expected. 張 then gets no dots, while 'a' is still drawn.
    const ProcessRun missing = run({"--name", "張a", "--fallback-font", folder_.file("none")});
    EXPECT_EQ(missing.exitCode, 0) << missing.err;
    EXPECT_TRUE(missing.err.empty()) << missing.err;
    const std::vector<int> drawn = drawnCellsPerCharacter(missing.out);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], 0);
    EXPECT_GT(drawn[1], 10);

    // The macro is a string literal joined to the option text. It names the same font expectedPage
    // fills in, so the page must equal the default one.
    const ProcessRun given = run({"--name", "張", "--fallback-font=" NAMEART_UNIFONT16});
    EXPECT_EQ(given.exitCode, 0) << given.err;
    GenerationSettings settings;
    settings.name = "張";
    EXPECT_EQ(given.out, expectedPage(payload_, settings));
}

TEST_F(NameArtGenTest, EveryFriendOptionReachesThePage)
{
    const ProcessRun result = run({"--every-friend", "--name", "鹭"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    GenerationSettings settings;
    settings.name = "鹭";
    const std::string usual = expectedPage(payload_, settings);
    settings.everyFriend = true;
    // The every-friend page must match its own settings and also differ from the usual page for
    // the same name.
    EXPECT_EQ(result.out, expectedPage(payload_, settings));
    EXPECT_NE(result.out, usual);
}

// --profile makes the page the program makes on that site: its links and its markup.
TEST_F(NameArtGenTest, ProfileGivesTheSitesLinksAndMarkup)
{
    // The built-in site's own profile changes nothing.
    const ProcessRun renren = run({"--profile", "renren"});
    // The built-in site's profile adds nothing, so the result is the page with default settings.
    EXPECT_EQ(renren.exitCode, 0) << renren.err;
    EXPECT_EQ(renren.out, expectedPage(payload_, GenerationSettings{}));

    // The shipped WordPress profile asks for the fitted markup, in both modes.
    for (const PageMode mode : {PageMode::NameArt, PageMode::FriendTable}) {
        const ProcessRun wordpress =
            run({"--profile", "wordpress", "--mode", mode == PageMode::NameArt ? "art" : "table"});
        EXPECT_EQ(wordpress.exitCode, 0) << wordpress.err;
        GenerationSettings settings;
        settings.mode = mode;
        // The shipped profile is expected to give the host "localhost" and the fitted markup.
        settings.mainHost = "localhost";
        settings.markup = PageMarkup::Fitted;
        EXPECT_EQ(wordpress.out, expectedPage(payload_, settings));
    }

    // A profile file: links from its template at its base, or at --site's address.
    const std::string club = folder_.write("club.json", R"({
      "name": "Club", "base": "https://club.test:8443",
      "login": { "page": "/login", "user": "u", "password": "p", "submit": "s",
                 "failure": { "kind": "login-page-again" } },
      "friends": { "kind": "last-element-payload", "page": "/friends" },
      "editor": { "kind": "form-fields", "page": "/new", "title": "t", "body": "b" },
      "profile-link": { "kind": "template", "template": "https://{host}/u/{id}?x=1&y=2" },
      "page-markup": "fitted",
      "pages": [ { "contains": "login", "page": "login" } ]
    })");
    // In table mode the template fills {host} and {id} for each friend, and the & in the query is
    // escaped as &amp; inside the href.
    const ProcessRun file = run({"--profile", club, "--mode", "table"});
    EXPECT_EQ(file.exitCode, 0) << file.err;
    // The exact text is checked, including the missing space before target.
    EXPECT_NE(file.out.find("<a href='https://club.test:8443/u/102?x=1&amp;y=2'target=_blank"),
              std::string::npos)
        << file.out;
    EXPECT_NE(file.out.find("table-layout:fixed"), std::string::npos);
    const ProcessRun moved = run({"--site", "http://127.0.0.1:9/", "--profile=" + club});
    EXPECT_EQ(moved.exitCode, 0) << moved.err;
    EXPECT_NE(moved.out.find("<a href='https://127.0.0.1:9/u/101?x=1&amp;y=2'"), std::string::npos)
        << moved.out.substr(0, 2000);
}

// An unknown name, a missing file, text that is not JSON, and a file with only a name and markup
// all end with exit code 2.
TEST_F(NameArtGenTest, ProfileThatCannotBeHadExitsTwoWithOneLine)
{
    const std::string out = folder_.file("temp.html");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"no-such-site", "no-such-site"},
        {folder_.file("missing.json"), "missing.json"},
        {folder_.write("broken.json", "{\"name\": "), "broken.json: not JSON"},
        {folder_.write("other.json", R"({"name": "x", "page-markup": "fitted"})"), "other.json"},
    };
    for (const auto& [profile, named] : cases) {
        const ProcessRun result = run({"--profile", profile, "--out", out});
        EXPECT_EQ(result.exitCode, 2) << profile;
        EXPECT_TRUE(result.out.empty());
        // The error takes exactly one line and names the profile, and no output file is created.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_NE(result.err.find(named), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST_F(NameArtGenTest, BadArgumentsExitTwoWithTheUsageLine)
{
    // Covers an unknown option, an unknown mode, a value that is missing or empty, a site with no
    // host, two payloads, and a value given to a flag.
    const std::vector<std::vector<std::string>> cases = {
        {"--colour", "red"},     {"--mode", "poster"},   {"--name"},
        {"--site", "http://"},   {"a.txt", "b.txt"},     {"--out", ""},
        {"--fallback-font", ""}, {"--every-friend=yes"}, {"--profile", ""},
    };
    for (const std::vector<std::string>& args : cases) {
        const ProcessRun result = run(args);
        EXPECT_EQ(result.exitCode, 2) << args[0];
        EXPECT_NE(result.err.find("usage: nameart-gen"), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty());
    }
}

TEST_F(NameArtGenTest, FilesThatCannotBeReadOrWrittenExitOneWithAMessage)
{
    // A missing payload, a missing or empty font, and an output folder that does not exist each
    // exit with code 1 and a one-line message.
    const std::vector<std::vector<std::string>> cases = {
        {folder_.file("no-such-payload")},
        {"--font", folder_.file("no-such-font")},
        {"--font", folder_.write("empty-font", "")},
        {"--out", folder_.file("no-such-folder/temp.html")},
    };
    for (const std::vector<std::string>& args : cases) {
        const ProcessRun result = run(args);
        EXPECT_EQ(result.exitCode, 1) << args.back();
        EXPECT_TRUE(result.out.empty());
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    // Table mode draws no name, so a missing font there does not fail the run.
    EXPECT_EQ(run({"--mode", "table", "--font", folder_.file("no-such-font")}).exitCode, 0);
}

// A copy of the program in PREFIX/bin finds its font in PREFIX/share/nameart.
TEST_F(NameArtGenTest, TheFontIsFoundWhereItIsInstalled)
{
    // Copies the program into a bin folder beside an empty share/nameart, the installed layout.
    std::filesystem::create_directories(folder_.file("bin"));
    std::filesystem::create_directories(folder_.file("share/nameart"));
    const std::string program = folder_.file("bin/nameart-gen");
    std::filesystem::copy_file(NAMEART_GEN, program);

    const ProcessRun missing = runProgram({program}, payloadFile_, folder_);
    EXPECT_EQ(missing.exitCode, 1);
    // The message lists both places searched, in order: beside the program first, then
    // share/nameart.
    EXPECT_NE(missing.err.find("looked for in " + folder_.file("bin/HZK16") + ", " +
                               folder_.file("share/nameart/HZK16")),
              std::string::npos)
        << missing.err;

    // Once the font is in share/nameart, the same copy runs and matches the default page.
    std::filesystem::copy_file(NAMEART_HZK16, folder_.file("share/nameart/HZK16"));
    const ProcessRun installed = runProgram({program}, payloadFile_, folder_);
    EXPECT_EQ(installed.exitCode, 0) << installed.err;
    EXPECT_EQ(installed.out, expectedPage(payload_, GenerationSettings{}));
}

TEST_F(NameArtGenTest, ShortPayloadWritesNothingAndSaysSo)
{
    const std::string out = folder_.file("temp.html");
    // A payload this short fails with exit code 1. Standard error must mention 20, and no output
    // file is left.
    const ProcessRun result =
        run({"--out", out}, folder_.write("short.txt", "{\"id\":1,2,3,4,5,6}"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("20"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(out));
}

// A payload with text but no friend record is no friend list: in either mode, on the built-in
// site and on a profile's, nothing is written and standard error says why.
TEST_F(NameArtGenTest, PayloadWithoutFriendsWritesNothingAndSaysSo)
{
    // The text mentions a friend list but holds no record, so it is not a friend list in any mode.
    const std::string payload =
        folder_.write("help.txt", "<a href=\"/help\">Contact us about the friend list</a>");
    const std::string out = folder_.file("temp.html");
    const std::vector<std::vector<std::string>> cases = {
        {"--out", out},
        {"--out", out, "--mode", "table"},
        {"--out", out, "--profile", "wordpress"},
        {"--mode", "table"},
    };
    for (const std::vector<std::string>& args : cases) {
        const ProcessRun result = run(args, payload);
        EXPECT_EQ(result.exitCode, 1) << args.back();
        EXPECT_TRUE(result.out.empty()) << args.back();
        EXPECT_NE(result.err.find("no friend record"), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

// --glyph-size and --glyph-font make the page the window makes with that size and font; bad
// values are refused as bad arguments.
TEST_F(NameArtGenTest, GlyphSizeAndFontReachThePage)
{
    // These cases need an installed outline font that draws both characters; otherwise they are
    // skipped rather than failed.
    if (findFontsFor(U"鹭岚").empty())
        GTEST_SKIP() << "no Chinese outline font (fonts-wqy-microhei)";
    for (const int size : {24, 32}) {
        const ProcessRun result = run({"--glyph-size", std::to_string(size)});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_TRUE(result.err.empty()) << result.err;
        GenerationSettings settings;
        settings.glyphSize = size;
        EXPECT_EQ(result.out, expectedPage(payload_, settings)) << size;
        const std::vector<std::string> lines = splitLines(result.out);
        // Two characters at glyph size n give 2·n·n cells: 1152 at 24 and 2048 at 32.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.starts_with("<td width="); }),
                  2 * size * size);
    }
    // Passing the first matching face by path must also succeed.
    const FontFace face = findFontsFor(U"鹭岚").front();
    const ProcessRun named = run({"--glyph-size=24", "--glyph-font", face.path});
    EXPECT_EQ(named.exitCode, 0) << named.err;
    const ProcessRun unreadable = run({"--glyph-size=32", "--glyph-font", folder_.file("none")});
    EXPECT_EQ(unreadable.exitCode, 1);
    EXPECT_NE(unreadable.err.find(folder_.file("none")), std::string::npos) << unreadable.err;
    EXPECT_TRUE(unreadable.out.empty());
    // 8, 20, non-numbers and empty text are refused with the usage line, while 24 and 32 pass
    // above.
    for (const char* bad : {"8", "20", "x", ""}) {
        const ProcessRun result = run({"--glyph-size", bad});
        EXPECT_EQ(result.exitCode, 2) << bad;
        EXPECT_NE(result.err.find("usage: nameart-gen"), std::string::npos) << result.err;
    }
    EXPECT_EQ(run({"--glyph-font", ""}).exitCode, 2);
}

// With every friend once, friends the name has no dots for are counted on standard error with
// the size that holds them all; characters no outline font draws are named.
TEST_F(NameArtGenTest, SaysWhatThePageLeavesOut)
{
    if (findFontsFor(U"鹭岚").empty())
        GTEST_SKIP() << "no Chinese outline font (fonts-wqy-microhei)";
    // friendsNumbered builds 300 records, more than the default glyph size has dots for with
    // --every-friend.
    const std::string many = folder_.write("300.txt", payloadOf(friendsNumbered(300)));
    const ProcessRun at16 = run({"--every-friend"}, many);
    EXPECT_EQ(at16.exitCode, 0) << at16.err;
    // At the default size with --every-friend, standard error counts the friends left out of 300
    // and suggests a --glyph-size. Without the option nothing is reported.
    EXPECT_NE(at16.err.find(" of 300 friends; --glyph-size "), std::string::npos) << at16.err;
    EXPECT_TRUE(run({}, many).err.empty());
    // At size 32 every friend fits, so nothing is reported.
    const ProcessRun at32 = run({"--every-friend", "--glyph-size=32"}, many);
    EXPECT_TRUE(at32.err.empty()) << at32.err;
    // The second character is one that no outline font draws. It is drawn blank and named in a
    // single message, and the exit code is still 0.
    const ProcessRun undrawn = run({"--glyph-size=24", "--name", "鹭\U0002FFFD"});
    EXPECT_EQ(undrawn.exitCode, 0);
    EXPECT_EQ(undrawn.err, "nameart-gen: no font draws \U0002FFFD: drawn blank\n");
}

TEST_F(NameArtGenTest, HelpDocumentsEveryOption)
{
    // Each option name, and the PAYLOAD and UNIFONT16 placeholders, must appear in the help text.
    const ProcessRun result = run({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    for (const char* option :
         {"--mode", "--name", "--width", "--height", "--blank-rows", "--per-row", "--profile",
          "--site", "--font", "--fallback-font", "UNIFONT16", "--every-friend", "--glyph-size",
          "--glyph-font", "--out", "PAYLOAD", "--help", "--version"})
        EXPECT_NE(result.out.find(option), std::string::npos) << option;
}

// The help and the messages speak the locale's language, as nameart does; the C locale, a
// script's bare environment, reads English. The options keep their names.
TEST_F(NameArtGenTest, HelpAndMessagesInTheLocalesLanguage)
{
    // The C.UTF-8 run is the English reference that the other locales are compared against.
    const std::string english = run({"--help"}).out;
    const struct
    {
        const char* environment;
        bool chinese;
    } cases[] = {
        {"LANG=zh_CN.UTF-8", true},          {"LC_ALL=zh_SG.UTF-8 LANG=en_US.UTF-8", true},
        {"LANG=en_US.UTF-8", false},         {"LANG=C", false},
        {"LANGUAGE=zh LC_ALL=POSIX", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        const ProcessRun help = run({"--help"}, payloadFile_, c.environment);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.starts_with(c.chinese ? "用法：nameart-gen [--mode art|table] "
                                                   : "usage: nameart-gen [--mode art|table] "))
            << help.out;
        expectEveryOptionDescribedIn(help.out, english, c.chinese);
        if (!c.chinese) {
            // Any locale that does not choose Chinese must give exactly the English help, byte for
            // byte.
            EXPECT_EQ(help.out, english);
        }

        const ProcessRun refused = run({"--colour"}, payloadFile_, c.environment);
        EXPECT_EQ(refused.exitCode, 2);
        // An unknown option prints the error line, then the usage line, in the locale's language.
        EXPECT_TRUE(
            refused.err.starts_with(c.chinese ? "nameart-gen: 未知选项 --colour\n用法：nameart-gen "
                                              : "nameart-gen: unknown option --colour\nusage: "))
            << refused.err;
        const ProcessRun unread = run({folder_.file("none")}, payloadFile_, c.environment);
        EXPECT_EQ(unread.exitCode, 1);
        // An unreadable payload gets a one-line message ending in the path, in the locale's
        // language.
        EXPECT_EQ(unread.err, (c.chinese ? "nameart-gen: 无法读取好友列表数据 "
                                         : "nameart-gen: cannot read the payload ") +
                                  folder_.file("none") + "\n");
    }
}

TEST_F(NameArtGenTest, VersionIsTheProjectsVersion)
{
    const ProcessRun result = run({"--version"});
    EXPECT_EQ(result.exitCode, 0);
    // The version output is the name, kProgramVersion and a newline, followed by the licence
    // notice.
    EXPECT_EQ(result.out, std::string("nameart-gen ") + kProgramVersion + "\n" + kLicenceNotice);
    EXPECT_TRUE(result.err.empty());
}

} // namespace
