#pragma once

#include "picture/SystemRelease.h"

#include <set>
#include <string>
#include <vector>

// The image type an avatar's address names by its ending ("svg" for /avatar/1.svg?plain), in
// lower case; empty when the address names none.
std::string imageTypeOfAddress(const std::string& address);

// The image type of a Content-Type ("image/svg+xml" gives "svg"); empty when it is no image.
std::string imageTypeOfContentType(const std::string& contentType);

// The package whose Qt image plugin decodes the type on the release; empty when none is known.
// Qt's SVG plugin is in libqt6svg6 up to Debian 12, in qt6-svg-plugins from Debian 13 on.
std::string packageForImageType(const std::string& type, const SystemRelease& release);

struct MissingImageType
{
    std::string type;
    std::string package; // what provides it, when known
    int avatars = 0;     // how many of the addresses need it
    bool operator==(const MissingImageType&) const = default;
};

// The types the addresses need that are not among those decodable here (Qt's names, lower
// case), each once, in the order first needed, with the release's package for each. Addresses
// that name no type are left out: only their answer tells.
std::vector<MissingImageType> missingImageTypes(const std::vector<std::string>& addresses,
                                                const std::set<std::string>& decodable,
                                                const SystemRelease& release);

// "svg (install qt6-svg-plugins) for 143 avatars", one line for all of them.
std::string describeMissingImageTypes(const std::vector<MissingImageType>& missing);
