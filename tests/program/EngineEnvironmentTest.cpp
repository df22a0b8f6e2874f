// What nameart tells the browser engine before it starts: the sandbox as root, the locales.
#include "program/EngineEnvironment.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(EngineEnvironmentTest, OnlyRootWithTheSandboxStillOnTurnsItOff)
{
    struct Case
    {
        bool root;
        const char* disableSandbox;
        const char* chromiumFlags;
        bool turnsOff;
    };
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
    EXPECT_EQ(std::string(kRootSandboxNotice).find('\n'), std::string::npos) << "one line";
}

// The engine's start-up lines on Qt 6.4 and 6.8 are known; anything else, its own errors and
// the program's, passes.
TEST(EngineEnvironmentTest, OnlyTheEnginesStartUpLinesAreChatter)
{
    const std::pair<const char*, bool> lines[] = {
        {"QRhiGles2: Failed to create temporary context", true},
        {"QRhiGles2: Failed to create context", true},
        {"This plugin does not support createPlatformVulkanInstance", true},
        {"QVulkanInstance: Failed to initialize Vulkan", true},
        {"Unable to detect GPU vendor.", true},
        {"WebEngineContext is used before QtWebEngineQuick::initialize() or OpenGL context "
         "creation failed.",
         true},
        {"WebEngineContext used before QtWebEngineCore::initialize() or OpenGL context creation "
         "failed.",
         true},
        {"No suitable graphics backend found", true},
        {"Sandboxing disabled by user.", true},
        {"", true}, // an empty line after them
        {"Release of profile requested but WebEnginePage still not deleted. Expect troubles !",
         false},
        {"qt.qpa.xcb: could not connect to display :97", false},
        {"nameart: Unable to detect GPU vendor.", false}, // not at the start
    };
    for (const auto& [line, chatter] : lines)
        EXPECT_EQ(isEngineStartChatter(line), chatter) << line;
}

// Whatever the user set (even "0", or nothing) is left as it is.
TEST(EngineEnvironmentTest, PagesOpenToScreenReadersUnlessTheUserSaidOtherwise)
{
    struct Case
    {
        const char* value;
        bool turnsOn;
    };
    const Case cases[] = {{nullptr, true}, {"", false}, {"0", false}, {"1", false}};
    for (const Case& c : cases)
        EXPECT_EQ(engineAccessibilityNeedsTurningOn(c.value), c.turnsOn)
            << (c.value ? c.value : "(unset)");
}

TEST(EngineEnvironmentTest, LocalesAreAmongQtsTranslations)
{
    EXPECT_EQ(engineLocalesFolder("/usr/share/qt6/translations"),
              "/usr/share/qt6/translations/qtwebengine_locales");
    EXPECT_EQ(engineLocalesFolder("/opt/qt/translations//"),
              "/opt/qt/translations/qtwebengine_locales");
}

// Qt 6.4's helper program makes it beside itself, Qt 6.8's engine beside its resources.
TEST(EngineEnvironmentTest, OnlyAnEmptyLocalesFolderThisRunMadeIsRemoved)
{
    namespace fs = std::filesystem;
    TemporaryFolder engine;
    fs::create_directories(engine.file("libexec"));
    fs::create_directories(engine.file("resources"));
    const std::vector<std::string> folders{engine.file("libexec"), engine.file("resources")};
    for (const std::string& folder : folders) {
        const fs::path locales = fs::path(folder) / "locales";
        {
            const EngineLocalesLeftover run(folders);
            fs::create_directory(locales); // as the engine does
        }
        EXPECT_FALSE(fs::exists(locales)) << "made by this run, empty: " << locales;

        fs::create_directory(locales);
        {
            const EngineLocalesLeftover run(folders);
        }
        EXPECT_TRUE(fs::exists(locales)) << "there before the run: " << locales;
        fs::remove(locales);

        {
            const EngineLocalesLeftover run(folders);
            fs::create_directory(locales);
            std::ofstream(locales / "en-US.pak") << "pak";
        }
        EXPECT_TRUE(fs::exists(locales / "en-US.pak")) << "a folder with files stays";
        fs::remove_all(locales);
    }

    // Both made in one run, the same folder named twice: both go, nothing fails.
    {
        const EngineLocalesLeftover run({folders[0], folders[1], folders[1]});
        for (const std::string& folder : folders)
            fs::create_directory(fs::path(folder) / "locales");
    }
    for (const std::string& folder : folders)
        EXPECT_FALSE(fs::exists(fs::path(folder) / "locales")) << folder;

    // Never made at all: nothing to do, nothing fails.
    const EngineLocalesLeftover none({engine.file("missing")});
}

} // namespace
