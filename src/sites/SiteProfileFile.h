#pragma once

#include "sites/SiteProfile.h"

#include <optional>
#include <string>
#include <string_view>

// Site profiles are JSON files, one site a file, named ID.json; the README shows the format
// with a full example. They come from anywhere a user drops a file, so nothing in one is
// trusted: every field is checked for its type and its value, fields the chosen kind does not
// take are refused, and a profile that cannot be read gives one message naming the file, the
// field and the reason, e.g. "sites/club.json: login.user: missing".

inline constexpr const char* kProfileExtension = ".json";

// The profile's id: the file's name without its folder and without ".json".
std::string profileIdOf(std::string_view path);

// The profile in text, read from the file at path (which names it in messages and gives its
// id); nothing, with the message, when it cannot be read.
std::optional<SiteProfile> parseSiteProfile(std::string_view text, const std::string& path,
                                            std::string& error);

// The same from the file itself.
std::optional<SiteProfile> readSiteProfile(const std::string& path, std::string& error);
