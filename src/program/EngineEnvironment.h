#pragma once

#include "base/UiText.h"

#include <string>
#include <string_view>
#include <vector>

// The browser engine's sandbox refuses to start as root. Whether this run must turn it off
// itself: run by root, and neither QTWEBENGINE_DISABLE_SANDBOX nor --no-sandbox among the
// engine's flags has done so already. The values are those of the environment, null when
// unset.
bool sandboxNeedsTurningOff(bool root, const char* disableSandbox, const char* chromiumFlags);

// The line nameart prints when it turns the sandbox off.
inline constexpr const char* kRootSandboxNotice = NAMEART_COMMAND_LINE_TEXT_NOOP(
    "EngineEnvironment", "nameart: running as root: the browser engine's sandbox is off (run "
                         "nameart as a normal user to keep it)");

// The engine's lines at every start that tell the user nothing: its search for a GPU, which a
// machine without one, or the offscreen platform, fails (Qt 6.8), and its sandbox turned off,
// which nameart says itself, and the empty line among them. Qt gives them no category of their own,
// so they are known by their text.
bool isEngineStartChatter(std::string_view message);

// The engine shows a page's content to screen readers (AT-SPI) only when
// QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY is set. Whether this run sets it: when the user has not
// set it either way. The value is that of the environment, null when unset.
bool engineAccessibilityNeedsTurningOn(const char* enableAccessibility);

// Where the engine finds its locale files among Qt's translations.
std::string engineLocalesFolder(const std::string& translationsFolder);

// The engine, as it starts, asks for a folder "locales" and makes it when it may (as root,
// inside the installed system), whatever the engine is told; it stays empty. Qt 6.4's helper
// program makes it beside itself, Qt 6.8 beside the engine's resources. Made for a run, it is
// removed at the run's end: when it was not there at the start and is still empty. Another
// run's folder, or one holding files, stays.
class EngineLocalesLeftover
{
public:
    // The folders in which the engine may make its "locales".
    explicit EngineLocalesLeftover(const std::vector<std::string>& engineFolders);
    ~EngineLocalesLeftover();
    EngineLocalesLeftover(const EngineLocalesLeftover&) = delete;
    EngineLocalesLeftover& operator=(const EngineLocalesLeftover&) = delete;

private:
    std::vector<std::string> m_made; // the folders "locales" not there at the start
};
