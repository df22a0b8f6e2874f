#pragma once

#include "sites/SiteProfile.h"

#include <string>
#include <vector>

// Page tags of the site's pages, by the address of the page the browser shows.
inline constexpr const char* kTagLogin = "LOGIN";
inline constexpr const char* kTagHome = "HOME";
inline constexpr const char* kTagFriendList = "FRIENDLIST";
inline constexpr const char* kTagTemp = "TEMP";
inline constexpr const char* kTagNewEntry = "NEWENTRY";

// The tag of an address: the first substring in table order that occurs (case-insensitively)
// at the address's second character or later. An address that begins with a substring does
// not match it, even when it occurs again further on. No match: the lower-cased address.
// The rules are the built-in site's.
std::string ClassifyPage(const std::string& address);
// The same test with a site's own rules, in their order.
std::string ClassifyPage(const std::string& address, const std::vector<PageRule>& rules);

// "LOGIN", "HOME", "FRIENDLIST", "TEMP" or "NEWENTRY".
const char* tagText(PageTag tag);
