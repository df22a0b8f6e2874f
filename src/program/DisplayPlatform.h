#pragma once

#include <string>

// The environment that tells Qt where to show windows; null when a variable is unset.
struct DisplayEnvironment
{
    const char* display = nullptr;        // DISPLAY
    const char* waylandDisplay = nullptr; // WAYLAND_DISPLAY
    const char* qpaPlatform = nullptr;    // QT_QPA_PLATFORM
};

// How a run gets its screen, decided before Qt's application is made: Qt aborts with a core
// dump when its platform cannot start.
struct PlatformChoice
{
    std::string platform; // to set as QT_QPA_PLATFORM; empty leaves it to Qt and the user
    std::string refusal;  // when set, the one line said instead of starting (exit 1)
};

// A run that shows no one its window (--auto, --render) is drawn off screen when there is no
// display and the user chose no platform; a window for the user needs a display, and says so.
// A user's choice of X without an X display is refused in the same one line.
PlatformChoice choosePlatform(bool forTheUser, const DisplayEnvironment& environment);

// The line said when Qt's platform fails as the application is made (a display named but gone):
// what failed, and what the run needs instead.
std::string platformFailureLine(const std::string& platform, bool forTheUser);
