// The command line's values as the window is to show them for the run: each given one, and
// nothing for what is not given.
#include "program/CommandLineValues.h"
#include "program/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// Parses the arguments as the program would and turns them into the window's values; a parse
// failure is reported with the parser's error text, but the test goes on.
ValuesForThisRun valuesOf(const std::vector<std::string>& args)
{
    std::string error;
    const std::optional<ProgramArguments> arguments = parseProgramArguments(args, error);
    EXPECT_TRUE(arguments) << error;
    // On a failed parse an empty set of values is returned, so the test's later expectations fail
    // instead of dereferencing an empty optional.
    return arguments ? valuesForThisRun(*arguments) : ValuesForThisRun{};
}

TEST(CommandLineValuesTest, NothingGivenChangesNothing)
{
    const ValuesForThisRun values = valuesOf({});
    // Every field is an optional or a flag joined by ||, so any one that comes back set fails this
    // single expectation.
    EXPECT_FALSE(values.email || values.password || values.name || values.profileId ||
                 values.site || values.friends || values.glyphSize || values.glyphFontPath ||
                 values.friendTable || values.width || values.height || values.blankRows ||
                 values.perRow || values.everyFriend);
}

TEST(CommandLineValuesTest, EachGivenValueIsForTheWindow)
{
    const ValuesForThisRun values = valuesOf({"--email",       "me@site.test",
                                              "--password",    "pw",
                                              "--name",        "给你",
                                              "--site",        "http://127.0.0.1:8080",
                                              "--friends",     "commenters",
                                              "--glyph-size",  "24",
                                              "--glyph-font",  "/fonts/a.ttf",
                                              "--mode",        "table",
                                              "--width",       "40",
                                              "--height",      "36px",
                                              "--blank-rows",  "2",
                                              "--per-row",     "7",
                                              "--every-friend"});
    EXPECT_EQ(values.email, "me@site.test");
    EXPECT_EQ(values.password, "pw");
    EXPECT_EQ(values.name, "给你");
    EXPECT_EQ(values.site, "http://127.0.0.1:8080");
    EXPECT_EQ(values.friends, "commenters");
    // Only the glyph size becomes a number; width, height, blank rows and per row stay as text, so
    // "36px" keeps its unit.
    EXPECT_EQ(values.glyphSize, 24);
    EXPECT_EQ(values.glyphFontPath, "/fonts/a.ttf");
    // --mode is held as an optional bool: "table" gives true, "art" gives false, and leaving it
    // out gives no value at all.
    EXPECT_EQ(values.friendTable, true);
    EXPECT_EQ(values.width, "40");
    EXPECT_EQ(values.height, "36px");
    EXPECT_EQ(values.blankRows, "2");
    EXPECT_EQ(values.perRow, "7");
    EXPECT_TRUE(values.everyFriend);
    EXPECT_EQ(valuesOf({"--mode", "art"}).friendTable, false);
}

// A profile is chosen by its id, whether named or given as a file of it.
TEST(CommandLineValuesTest, AProfileIsChosenByItsId)
{
    EXPECT_EQ(valuesOf({"--profile", "wordpress"}).profileId, "wordpress");
    // For a path the id is the file's name without folder or extension: "/home/me/club.json" gives
    // "club".
    EXPECT_EQ(valuesOf({"--profile", "/home/me/club.json"}).profileId, "club");
}

} // namespace
