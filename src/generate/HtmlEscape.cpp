#include "generate/HtmlEscape.h"

#include "friends/HexDigit.h"
#include "friends/Utf8.h"

#include <optional>

namespace {

std::string_view entityOf(char c)
{
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&#39;";
    default:
        return {};
    }
}

constexpr std::pair<std::string_view, char> kNamedEntities[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''},
};

// The character of a numeric reference's digits ("39", "x1F600"), nullopt when malformed.
std::optional<char32_t> numericReference(std::string_view digits)
{
    const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
    if (hex)
        digits.remove_prefix(1);
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    char32_t value = 0;
    for (const char c : digits) {
        const int digit = hex ? hexDigitValue(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
    }
    return value;
}

// The text an entity's name stands for, nullopt when it is not one this reads.
std::optional<std::string> entityText(std::string_view name)
{
    if (name.starts_with('#')) {
        const std::optional<char32_t> ch = numericReference(name.substr(1));
        if (!ch)
            return std::nullopt;
        std::string utf8;
        appendUtf8(utf8, *ch);
        return utf8;
    }
    for (const auto& [entity, ch] : kNamedEntities) {
        if (name == entity)
            return std::string(1, ch);
    }
    return std::nullopt;
}

} // namespace

std::string htmlEscape(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size() + text.size() / 8);
    // Text between two markup characters is copied as one run.
    std::size_t runStart = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const std::string_view entity = entityOf(text[pos]);
        if (entity.empty())
            continue;
        escaped.append(text.substr(runStart, pos - runStart)).append(entity);
        runStart = pos + 1;
    }
    return escaped.append(text.substr(runStart));
}

std::string htmlUnescape(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t amp = text.find('&', pos);
        plain.append(text.substr(pos, amp - pos));
        if (amp == std::string_view::npos)
            break;
        const std::size_t semicolon = text.find(';', amp);
        const std::optional<std::string> entity =
            semicolon == std::string_view::npos
                ? std::nullopt
                : entityText(text.substr(amp + 1, semicolon - amp - 1));
        if (entity) {
            plain += *entity;
            pos = semicolon + 1;
        } else {
            plain += '&';
            pos = amp + 1;
        }
    }
    return plain;
}
