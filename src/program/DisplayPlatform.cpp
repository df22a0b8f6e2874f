/*
 * Chooses the Qt platform for nameart from its display environment. choosePlatform returns either
 * a platform to force, an empty choice that leaves Qt to pick its own, or a one-line refusal.
 * platformFailureLine words the error for when the chosen platform then fails to open. forTheUser
 * separates the windowed run, which needs a screen, from the runs that can go off screen.
 */
#include "program/DisplayPlatform.h"

#include "base/UiText.h"

#include <string_view>

namespace {

// A variable set to the empty string counts as unset, like one that is missing.
bool isSet(const char* value)
{
    return value && *value;
}

// The platform's own name: without its options ("xcb:nograb") and the ones to try after it
// ("xcb;offscreen").
std::string_view platformName(std::string_view platform)
{
    // "xcb:nograb;offscreen" gives "xcb"; when neither separator is present, find_first_of returns
    // npos and the whole text is kept.
    return platform.substr(0, platform.find_first_of(":;"));
}

std::string whatItNeeds(bool forTheUser)
{
    return forTheUser ? commandLineText("DisplayPlatform",
                                        "start nameart in a desktop session, or run nameart "
                                        "--auto, which needs no display")
                      : commandLineText("DisplayPlatform",
                                        "unset DISPLAY and WAYLAND_DISPLAY to run it off screen");
}

} // namespace

PlatformChoice choosePlatform(bool forTheUser, const DisplayEnvironment& environment)
{
    const bool display = isSet(environment.display) || isSet(environment.waylandDisplay);
    // A platform the user names wins over the display variables. It is refused only when it is X
    // and DISPLAY is unset, as with QT_QPA_PLATFORM=xcb and only WAYLAND_DISPLAY set.
    if (isSet(environment.qpaPlatform)) {
        // Qt's X platform cannot start without an X display; the others find their own.
        if (platformName(environment.qpaPlatform) == "xcb" && !isSet(environment.display))
            return {{},
                    "nameart: " +
                        withArguments(commandLineText("DisplayPlatform",
                                                      "QT_QPA_PLATFORM=%1 needs an X display, "
                                                      "and DISPLAY is not set"),
                                      {environment.qpaPlatform})};
        return {};
    }
    if (display)
        return {};
    // With no display at all the window cannot be shown, while the other runs go to Qt's offscreen
    // platform.
    if (forTheUser)
        return {{},
                "nameart: " +
                    withArguments(commandLineText("DisplayPlatform",
                                                  "no display to show the window on (neither "
                                                  "DISPLAY nor WAYLAND_DISPLAY is set): %1"),
                                  {whatItNeeds(true)})};
    return {"offscreen", {}};
}

std::string platformFailureLine(const std::string& platform, bool forTheUser)
{
    return "nameart: " +
           withArguments(
               commandLineText("DisplayPlatform",
                               "the display could not be opened (Qt platform \"%1\"): %2"),
               {platform, whatItNeeds(forTheUser)});
}
