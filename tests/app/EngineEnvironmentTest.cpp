// What nameart tells the browser engine before it starts: the sandbox as root, the locales.
#include "app/EngineEnvironment.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Four inputs decide: whether the process is root, and two environment values, one switch-like and
// one a flag string, either of which can already have turned the sandbox off.
TEST(EngineEnvironmentTest, OnlyRootWithTheSandboxStillOnTurnsItOff)
{
    struct Case
    {
        bool root;
        const char* disableSandbox;
        const char* chromiumFlags;
        bool turnsOff;
    };
    // An empty value counts as unset, and a flag string without --no-sandbox leaves the sandbox
    // on, so both rows with root still expect it turned off.
    const Case cases[] = {
        {false, nullptr, nullptr, false},
        {true, nullptr, nullptr, true},
        {true, "", "", true},
        {true, "0", "--disable-gpu", true}, // "0" leaves it on
        {true, "1", nullptr, false},        // the user turned it off already
        {true, nullptr, "--disable-gpu --no-sandbox", false},
        {false, "0", nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sandboxNeedsTurningOff(c.root, c.disableSandbox, c.chromiumFlags), c.turnsOff)
            << c.root << " " << (c.disableSandbox ? c.disableSandbox : "(unset)") << " "
            << (c.chromiumFlags ? c.chromiumFlags : "(unset)");
    // The notice is printed as one line; a newline in it fails here.
    EXPECT_EQ(std::string(kRootSandboxNotice).find('\n'), std::string::npos) << "one line";
}

// Whatever the user set (even "0", or nothing) is left as it is.
TEST(EngineEnvironmentTest, PagesOpenToScreenReadersUnlessTheUserSaidOtherwise)
{
    struct Case
    {
        const char* value;
        bool turnsOn;
    };
    // Only the null row expects a change: any value the user set, empty included, is left alone.
    const Case cases[] = {{nullptr, true}, {"", false}, {"0", false}, {"1", false}};
    for (const Case& c : cases)
        EXPECT_EQ(engineAccessibilityNeedsTurningOn(c.value), c.turnsOn)
            << (c.value ? c.value : "(unset)");
}

TEST(EngineEnvironmentTest, LocalesAreAmongQtsTranslations)
{
    EXPECT_EQ(engineLocalesFolder("/usr/share/qt6/translations"),
              "/usr/share/qt6/translations/qtwebengine_locales");
    // Trailing slashes, doubled or not, are dropped before the folder name is appended, so the
    // result never holds "//".
    EXPECT_EQ(engineLocalesFolder("/opt/qt/translations//"),
              "/opt/qt/translations/qtwebengine_locales");
}

TEST(EngineEnvironmentTest, OnlyAnEmptyLocalesFolderThisRunMadeIsRemoved)
{
    namespace fs = std::filesystem;
    TemporaryFolder helper;
    const fs::path locales = helper.path() / "locales";
    {
        // The guard notes at construction whether the folder exists; at destruction it removes one
        // that was absent then and is empty now.
        const EngineLocalesLeftover run(helper.path().string());
        fs::create_directory(locales); // as the engine's helper does
    }
    EXPECT_FALSE(fs::exists(locales)) << "made by this run, empty";

    // Made before the guard exists, so the guard leaves it.
    fs::create_directory(locales);
    {
        const EngineLocalesLeftover run(helper.path().string());
    }
    EXPECT_TRUE(fs::exists(locales)) << "there before the run";
    fs::remove(locales);

    {
        const EngineLocalesLeftover run(helper.path().string());
        fs::create_directory(locales);
        // A file inside keeps the folder, although this run made it.
        helper.write("locales/en-US.pak", "pak");
    }
    EXPECT_TRUE(fs::exists(locales / "en-US.pak")) << "a folder with files stays";

    // Never made at all: nothing to do, nothing fails.
    const EngineLocalesLeftover none(helper.file("missing"));
}

} // namespace
