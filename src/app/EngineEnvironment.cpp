#include "app/EngineEnvironment.h"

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

std::string engineLocalesFolder(const std::string& translationsFolder)
{
    std::string folder = translationsFolder;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder + "/qtwebengine_locales";
}
