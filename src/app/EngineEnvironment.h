#pragma once

#include <string>

// The browser engine's sandbox refuses to start as root. Whether this run must turn it off
// itself: run by root, and neither QTWEBENGINE_DISABLE_SANDBOX nor --no-sandbox among the
// engine's flags has done so already. The values are those of the environment, null when
// unset.
bool sandboxNeedsTurningOff(bool root, const char* disableSandbox, const char* chromiumFlags);

// The line nameart prints when it turns the sandbox off.
inline constexpr const char* kRootSandboxNotice =
    "nameart: running as root: the browser engine's sandbox is off (run nameart as a normal user "
    "to keep it)";

// Where the engine finds its locale files among Qt's translations; the engine otherwise makes
// a folder "locales" beside its helper program, inside the installed system.
std::string engineLocalesFolder(const std::string& translationsFolder);
