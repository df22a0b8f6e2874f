#include "sites/SiteProfileCatalog.h"

#include "base/UiText.h"
#include "generate/InstallLayout.h"
#include "generate/ProgramFiles.h"
#include "sites/SiteProfileFile.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

// The folder's profile files, by name, so that the order never depends on the file system.
std::vector<std::string> profileFilesIn(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string path = entry.path().string();
        std::error_code typeError;
        if (path.ends_with(kProfileExtension) && entry.is_regular_file(typeError))
            files.push_back(path);
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

const SiteProfile* SiteProfileCatalog::find(std::string_view id) const
{
    const auto found = std::find_if(profiles.begin(), profiles.end(),
                                    [id](const SiteProfile& profile) { return profile.id == id; });
    return found == profiles.end() ? nullptr : &*found;
}

SiteProfileCatalog findSiteProfiles(const std::vector<std::string>& folders)
{
    SiteProfileCatalog catalog;
    std::map<std::string, SiteProfile> byId{{kBuiltInProfileId, builtInProfile()}};
    for (const std::string& folder : folders) {
        for (const std::string& file : profileFilesIn(folder)) {
            std::string error;
            if (std::optional<SiteProfile> profile = readSiteProfile(file, error))
                byId.insert_or_assign(profile->id, std::move(*profile));
            else
                catalog.leftOut.push_back({file, error});
        }
    }
    catalog.profiles.push_back(byId.extract(kBuiltInProfileId).mapped());
    for (auto& [id, profile] : byId)
        catalog.profiles.push_back(std::move(profile));
    return catalog;
}

std::vector<std::string> siteProfileFolders(const std::string& programFolder,
                                            const std::string& userFolder)
{
    const std::string installed =
        std::filesystem::path(fileBesideProgram(programFolder, kDataFolderFromProgram))
            .lexically_normal()
            .string();
    std::vector<std::string> folders = {fileBesideProgram(installed, kSitesFolderName),
                                        fileBesideProgram(programFolder, kSitesFolderName)};
    if (!userFolder.empty())
        folders.push_back(userFolder);
    return folders;
}

std::optional<SiteProfile> chooseSiteProfile(const SiteProfileCatalog& catalog,
                                             const std::string& value, std::string& error)
{
    if (value.find('/') != std::string::npos || value.ends_with(kProfileExtension))
        return readSiteProfile(value, error);
    if (const SiteProfile* found = catalog.find(value))
        return *found;
    error = withArguments(commandLineText("SiteProfileCatalog",
                                          "no site profile \"%1\" (nameart --list-profiles lists "
                                          "them)"),
                          {value});
    return std::nullopt;
}

std::string profileListing(const SiteProfileCatalog& catalog)
{
    std::string listing;
    for (const SiteProfile& profile : catalog.profiles)
        listing += profile.id + "\t" + profile.name + "\t" + profile.base + "\t" +
                   (profile.file.empty() ? "(built in)" : profile.file) + "\n";
    for (const LeftOutProfile& left : catalog.leftOut)
        listing += "left out: " + left.message + "\n";
    return listing;
}
