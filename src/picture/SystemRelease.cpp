#include "picture/SystemRelease.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

// A value as os-release writes it: quoted in "" or '' or bare.
std::string unquoted(std::string_view value)
{
    while (!value.empty() && (value.back() == '\r' || value.back() == ' '))
        value.remove_suffix(1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

std::optional<int> leadingNumber(const std::string& text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end == text.data())
        return std::nullopt;
    return number;
}

std::string fileText(const char* path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

SystemRelease parseOsRelease(const std::string& text)
{
    SystemRelease release;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || line.starts_with('#'))
            continue;
        const std::string_view key = std::string_view(line).substr(0, equals);
        const std::string value = unquoted(std::string_view(line).substr(equals + 1));
        if (key == "ID")
            release.id = value;
        else if (key == "VERSION_ID")
            release.majorVersion = leadingNumber(value);
    }
    return release;
}

const SystemRelease& thisSystemRelease()
{
    static const SystemRelease release = [] {
        std::string text = fileText("/etc/os-release");
        if (text.empty())
            text = fileText("/usr/lib/os-release");
        return parseOsRelease(text);
    }();
    return release;
}
