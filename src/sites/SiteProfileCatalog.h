#pragma once

#include "sites/SiteProfile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A profile file that was left out, and why (the parser's message, naming file and field).
struct LeftOutProfile
{
    std::string file;
    std::string message;
};

// Every site profile found, by id. The built-in site is always there: a file with its id
// (renren.json) replaces it.
struct SiteProfileCatalog
{
    std::vector<SiteProfile> profiles; // the built-in site's id first, then by id
    std::vector<LeftOutProfile> leftOut;

    // The profile of that id, or nothing.
    const SiteProfile* find(std::string_view id) const;
};

// The profile --profile VALUE names: a value holding a "/" or ending in ".json" is a file, read
// as it is; any other value is an id of the catalog. Nothing, with a one-line reason, when
// there is no such profile or the file cannot be read.
std::optional<SiteProfile> chooseSiteProfile(const SiteProfileCatalog& catalog,
                                             const std::string& value, std::string& error);

// What nameart --list-profiles prints: a line for each profile (id, name, base and file, or
// "(built in)", separated by tabs), then "left out: " and the reason for each file left out.
std::string profileListing(const SiteProfileCatalog& catalog);

// Reads every ID.json in the folders, which are given from the least to the most preferred:
// of two files with one id, the later folder's wins (the user's own over the shipped ones). A
// folder that is missing or cannot be listed counts as empty; a file that cannot be read is
// left out with its message, and does not hide a good one of the same id.
SiteProfileCatalog findSiteProfiles(const std::vector<std::string>& folders);

// Where profiles are looked for, least preferred first: the installed data folder's sites,
// the sites folder beside the program, and the user's own folder (userFolder).
std::vector<std::string> siteProfileFolders(const std::string& programFolder,
                                            const std::string& userFolder);
inline constexpr const char* kSitesFolderName = "sites";
