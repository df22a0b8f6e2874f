/*
 * Field readers shared by the members and comments parsers, each giving empty rather than failing
 * when a field is absent or of another type, plus the base-address helper that their addresses
 * use.
 */
#include "sites/WordPressJson.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

using nlohmann::json;

std::optional<std::string> wordPressId(const json& item, const char* key)
{
    const auto id = item.find(key);
    if (id == item.end())
        return std::nullopt;
    // Only non-negative integers are taken as numbers; a negative or fractional id, or a text with
    // any non-digit, gives nothing.
    if (id->is_number_unsigned())
        return std::to_string(id->get<std::uint64_t>());
    if (id->is_string()) {
        const std::string text = id->get<std::string>();
        if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
            return text;
    }
    return std::nullopt;
}

std::optional<std::string> wordPressText(const json& item, const char* key)
{
    const auto field = item.find(key);
    if (field == item.end() || !field->is_string())
        return std::nullopt;
    return field->get<std::string>();
}

std::string largestAvatar(const json& item, const char* key)
{
    const auto avatars = item.find(key);
    if (avatars == item.end() || !avatars->is_object())
        return {};
    long best = -1;
    std::string head;
    for (const auto& [size, url] : avatars->items()) {
        long pixels = 0;
        const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), pixels);
        // A key must be a whole decimal number, so "96px" or "" is skipped, as is a size whose
        // value is no text; among equal sizes the first one seen wins.
        if (error != std::errc() || end != size.data() + size.size() || !url.is_string())
            continue;
        if (pixels > best) {
            best = pixels;
            head = url.get<std::string>();
        }
    }
    return head;
}

std::string withoutFinalSlash(std::string_view base)
{
    // Strips every trailing slash, so "site//" becomes "site".
    while (!base.empty() && base.back() == '/')
        base.remove_suffix(1);
    return std::string(base);
}
