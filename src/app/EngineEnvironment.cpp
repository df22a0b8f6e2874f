#include "app/EngineEnvironment.h"

#include <filesystem>
#include <string_view>

bool sandboxNeedsTurningOff(bool root, const char* disableSandbox, const char* chromiumFlags)
{
    if (!root)
        return false;
    const std::string_view disabled = disableSandbox ? disableSandbox : "";
    if (!disabled.empty() && disabled != "0")
        return false;
    const std::string_view flags = chromiumFlags ? chromiumFlags : "";
    return flags.find("--no-sandbox") == std::string_view::npos;
}

bool engineAccessibilityNeedsTurningOn(const char* enableAccessibility)
{
    return enableAccessibility == nullptr;
}

std::string engineLocalesFolder(const std::string& translationsFolder)
{
    std::string folder = translationsFolder;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder + "/qtwebengine_locales";
}

EngineLocalesLeftover::EngineLocalesLeftover(const std::string& helperFolder)
    : m_folder((std::filesystem::path(helperFolder) / "locales").string())
{
    std::error_code error;
    m_existed = std::filesystem::exists(std::filesystem::symlink_status(m_folder, error));
}

EngineLocalesLeftover::~EngineLocalesLeftover()
{
    std::error_code error;
    if (!m_existed &&
        std::filesystem::is_directory(std::filesystem::symlink_status(m_folder, error)) &&
        std::filesystem::is_empty(m_folder, error) && !error)
        std::filesystem::remove(m_folder, error); // only ever an empty folder
}
