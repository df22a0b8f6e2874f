/*
 * Decides, from environment values passed in as plain pointers, what the program must set before
 * the browser engine starts, and recognises the engine's start messages by their prefix. The
 * leftover guard records at construction which "locales" folders are absent. At destruction it
 * removes those that then exist as empty directories, so it has to be made before the engine
 * starts and outlive it.
 */
#include "program/EngineEnvironment.h"

#include <algorithm>
#include <filesystem>

bool sandboxNeedsTurningOff(bool root, const char* disableSandbox, const char* chromiumFlags)
{
    if (!root)
        return false;
    // A set QTWEBENGINE_DISABLE_SANDBOX counts as already turning the sandbox off unless it is
    // empty or exactly "0"; any other text, such as "false", counts as set.
    const std::string_view disabled = disableSandbox ? disableSandbox : "";
    if (!disabled.empty() && disabled != "0")
        return false;
    const std::string_view flags = chromiumFlags ? chromiumFlags : "";
    // A plain substring search: "--no-sandbox" anywhere in the flags counts, even inside a longer
    // word.
    return flags.find("--no-sandbox") == std::string_view::npos;
}

bool isEngineStartChatter(std::string_view message)
{
    static constexpr std::string_view kChatter[] = {
        "QRhiGles2: Failed to create",
        "This plugin does not support createPlatformVulkanInstance",
        "QVulkanInstance: Failed to initialize Vulkan",
        "Unable to detect GPU vendor.",
        "WebEngineContext is used before QtWebEngineQuick::initialize()", // Qt 6.8
        "WebEngineContext used before QtWebEngineCore::initialize()",     // Qt 6.4
        "No suitable graphics backend found",
        "Sandboxing disabled by user.",
    };
    // An empty message counts as chatter too; each listed text matches as a prefix, so whatever
    // the engine appends after it does not matter.
    return message.empty() ||
           std::any_of(std::begin(kChatter), std::end(kChatter),
                       [&](std::string_view chatter) { return message.starts_with(chatter); });
}

bool engineAccessibilityNeedsTurningOn(const char* enableAccessibility)
{
    return enableAccessibility == nullptr;
}

std::string engineLocalesFolder(const std::string& translationsFolder)
{
    std::string folder = translationsFolder;
    // Trailing slashes are stripped but a lone "/" is kept: ".../translations//" gives
    // ".../translations/qtwebengine_locales", and "/" gives "//qtwebengine_locales".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder + "/qtwebengine_locales";
}

EngineLocalesLeftover::EngineLocalesLeftover(const std::vector<std::string>& engineFolders)
{
    for (const std::string& folder : engineFolders) {
        const std::string locales = (std::filesystem::path(folder) / "locales").string();
        std::error_code error;
        // symlink_status makes a dangling symlink count as there; a check that fails yields no
        // existing status, so the path is then taken as absent.
        const bool there = std::filesystem::exists(std::filesystem::symlink_status(locales, error));
        // One path given twice, such as helper and resources in the same folder, is recorded once.
        if (!there && std::find(m_made.begin(), m_made.end(), locales) == m_made.end())
            m_made.push_back(locales);
    }
}

EngineLocalesLeftover::~EngineLocalesLeftover()
{
    for (const std::string& locales : m_made) {
        std::error_code error;
        // Removed only while it is still a real directory, not a symlink, and empty; a folder the
        // engine filled, or one whose check fails, stays. Errors go into error_code, so the
        // destructor does not throw.
        if (std::filesystem::is_directory(std::filesystem::symlink_status(locales, error)) &&
            std::filesystem::is_empty(locales, error) && !error)
            std::filesystem::remove(locales, error); // only ever an empty folder
    }
}
