// Where nameart shows its window, chosen before Qt starts: off screen for a run nobody watches,
// a refusal in one line where a window cannot be shown.
#include "program/DisplayPlatform.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayPlatformTest, OnlyARunWithoutADisplayOrAChosenPlatformIsChangedOrRefused)
{
    struct Case
    {
        bool forTheUser;
        DisplayEnvironment environment;
        const char* platform;
        bool refused;
    };
    const Case cases[] = {
        // No display at all: drawn off screen, or refused for a window.
        {false, {}, "offscreen", false},
        {false, {"", "", ""}, "offscreen", false},
        {true, {}, "", true},
        {true, {"", "", ""}, "", true},
        // A display of either kind: Qt's own choice.
        {false, {":0", nullptr, nullptr}, "", false},
        {true, {":0", nullptr, nullptr}, "", false},
        {true, {nullptr, "wayland-0", nullptr}, "", false},
        {false, {nullptr, "wayland-0", nullptr}, "", false},
        // The user's platform stands, unless it is X without an X display.
        {true, {nullptr, nullptr, "offscreen"}, "", false},
        {false, {nullptr, nullptr, "minimal"}, "", false},
        {true, {":0", nullptr, "xcb"}, "", false},
        {true, {nullptr, nullptr, "xcb"}, "", true},
        {false, {nullptr, "wayland-0", "xcb:nograb"}, "", true},
        {false, {nullptr, nullptr, "wayland"}, "", false}, // it finds its own socket
    };
    for (const Case& c : cases) {
        const PlatformChoice choice = choosePlatform(c.forTheUser, c.environment);
        const auto shown = [](const char* value) { return value ? value : "(unset)"; };
        const std::string label = std::string(c.forTheUser ? "window" : "unattended") + " " +
                                  shown(c.environment.display) + " " +
                                  shown(c.environment.waylandDisplay) + " " +
                                  shown(c.environment.qpaPlatform);
        EXPECT_EQ(choice.platform, c.platform) << label;
        EXPECT_EQ(!choice.refusal.empty(), c.refused) << label;
        EXPECT_EQ(choice.refusal.find('\n'), std::string::npos) << label;
    }
}

TEST(DisplayPlatformTest, RefusalsSayWhatIsMissingAndWhatToDo)
{
    EXPECT_EQ(choosePlatform(true, {}).refusal,
              "nameart: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
              "set): start nameart in a desktop session, or run nameart --auto, which needs no "
              "display");
    EXPECT_EQ(choosePlatform(false, {nullptr, nullptr, "xcb"}).refusal,
              "nameart: QT_QPA_PLATFORM=xcb needs an X display, and DISPLAY is not set");
    EXPECT_EQ(platformFailureLine("xcb", true),
              "nameart: the display could not be opened (Qt platform \"xcb\"): start nameart in "
              "a desktop session, or run nameart --auto, which needs no display");
    EXPECT_EQ(platformFailureLine("xcb", false),
              "nameart: the display could not be opened (Qt platform \"xcb\"): unset DISPLAY "
              "and WAYLAND_DISPLAY to run it off screen");
}

} // namespace
