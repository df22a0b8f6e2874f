#pragma once

#include <optional>
#include <string>

// The release of the system the program runs on, as its os-release file names it. Package names
// differ between releases ("debian" 12 and 13 put Qt's SVG plugin in different packages).
struct SystemRelease
{
    std::string id;                  // "debian", "ubuntu"; empty when unknown
    std::optional<int> majorVersion; // 13 for VERSION_ID="13"; none on testing and unstable
    bool operator==(const SystemRelease&) const = default;
};

// The release an os-release file's text names (KEY=value lines, values quoted or not).
SystemRelease parseOsRelease(const std::string& text);

// This system's release: /etc/os-release, or /usr/lib/os-release where that is missing. Read
// once.
const SystemRelease& thisSystemRelease();
