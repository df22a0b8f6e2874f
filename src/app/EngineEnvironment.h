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

// The engine shows a page's content to screen readers (AT-SPI) only when
// QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY is set. Whether this run sets it: when the user has not
// set it either way. The value is that of the environment, null when unset.
bool engineAccessibilityNeedsTurningOn(const char* enableAccessibility);

// Where the engine finds its locale files among Qt's translations.
std::string engineLocalesFolder(const std::string& translationsFolder);

// The engine's helper program, as it starts, asks for a folder "locales" beside itself and
// makes it when it may (as root, inside the installed system), whatever the engine is told;
// it stays empty. Made for a run, it is removed at the run's end: when it was not there at
// the start and is still empty. Another run's folder, or one holding files, stays.
class EngineLocalesLeftover
{
public:
    explicit EngineLocalesLeftover(const std::string& helperFolder);
    ~EngineLocalesLeftover();
    EngineLocalesLeftover(const EngineLocalesLeftover&) = delete;
    EngineLocalesLeftover& operator=(const EngineLocalesLeftover&) = delete;

private:
    std::string m_folder;
    bool m_existed;
};
