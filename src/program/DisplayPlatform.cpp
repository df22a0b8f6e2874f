#include "program/DisplayPlatform.h"

#include <string_view>

namespace {

bool isSet(const char* value)
{
    return value && *value;
}

// The platform's own name: without its options ("xcb:nograb") and the ones to try after it
// ("xcb;offscreen").
std::string_view platformName(std::string_view platform)
{
    return platform.substr(0, platform.find_first_of(":;"));
}

std::string whatItNeeds(bool forTheUser)
{
    return forTheUser ? "start nameart in a desktop session, or run nameart --auto, which needs "
                        "no display"
                      : "unset DISPLAY and WAYLAND_DISPLAY to run it off screen";
}

} // namespace

PlatformChoice choosePlatform(bool forTheUser, const DisplayEnvironment& environment)
{
    const bool display = isSet(environment.display) || isSet(environment.waylandDisplay);
    if (isSet(environment.qpaPlatform)) {
        // Qt's X platform cannot start without an X display; the others find their own.
        if (platformName(environment.qpaPlatform) == "xcb" && !isSet(environment.display))
            return {{},
                    "nameart: QT_QPA_PLATFORM=" + std::string(environment.qpaPlatform) +
                        " needs an X display, and DISPLAY is not set"};
        return {};
    }
    if (display)
        return {};
    if (forTheUser)
        return {{},
                "nameart: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY "
                "is set): " +
                    whatItNeeds(true)};
    return {"offscreen", {}};
}

std::string platformFailureLine(const std::string& platform, bool forTheUser)
{
    return "nameart: the display could not be opened (Qt platform \"" + platform +
           "\"): " + whatItNeeds(forTheUser);
}
