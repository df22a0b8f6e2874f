#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Reading the fields of a WordPress REST answer that the members and the comments share. The
// answers are untrusted: a field of another type counts as missing.

// An id as the routes give it: a whole number (a text of digits is taken as well).
std::optional<std::string> wordPressId(const nlohmann::json& item, const char* key);

// A text field; nothing when it is missing or not a text.
std::optional<std::string> wordPressText(const nlohmann::json& item, const char* key);

// The avatar of the largest size an object of sizes offers ({"24": URL, "48": URL, "96": URL});
// empty when the site shows no avatars (the field is then left out).
std::string largestAvatar(const nlohmann::json& item, const char* key);

std::string withoutFinalSlash(std::string_view base);
