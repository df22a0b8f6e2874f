#include "picture/ImageTypes.h"

#include "base/AsciiCase.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// One name per type, as Qt's image plugins call it.
std::string canonical(const std::string& type)
{
    if (type == "jpeg" || type == "jpe" || type == "pjpeg")
        return "jpg";
    if (type == "tif")
        return "tiff";
    if (type == "svg+xml")
        return "svg";
    if (type == "x-icon" || type == "vnd.microsoft.icon")
        return "ico";
    return type;
}

// Debian split the SVG plugin from the library in 13; testing and unstable, which carry no
// version, come after it.
bool svgPluginPackaged(const SystemRelease& release)
{
    return release.id == "debian" && (!release.majorVersion || *release.majorVersion >= 13);
}

} // namespace

std::string imageTypeOfAddress(const std::string& address)
{
    std::string path = address.substr(0, address.find_first_of("?#"));
    const std::size_t scheme = path.find("://");
    if (scheme != std::string::npos) {
        const std::size_t pathStart = path.find('/', scheme + 3);
        path = pathStart == std::string::npos ? std::string() : path.substr(pathStart);
    }
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot + 1 == name.size())
        return {};
    const std::string type = lowerAscii(name.substr(dot + 1));
    const bool plain = std::all_of(type.begin(), type.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
    return plain && type.size() <= 5 ? canonical(type) : std::string();
}

std::string imageTypeOfContentType(const std::string& contentType)
{
    std::string type = lowerAscii(contentType.substr(0, contentType.find(';')));
    while (!type.empty() && type.back() == ' ')
        type.pop_back();
    if (!type.starts_with("image/") || type.size() == 6)
        return {};
    return canonical(type.substr(6));
}

std::string packageForImageType(const std::string& type, const SystemRelease& release)
{
    if ((type == "svg" || type == "svgz") && svgPluginPackaged(release))
        return "qt6-svg-plugins";
    static const std::array<std::pair<const char*, const char*>, 15> kPackages = {{
        {"svg", "libqt6svg6"},
        {"svgz", "libqt6svg6"},
        {"webp", "qt6-image-formats-plugins"},
        {"tiff", "qt6-image-formats-plugins"},
        {"tga", "qt6-image-formats-plugins"},
        {"wbmp", "qt6-image-formats-plugins"},
        {"icns", "qt6-image-formats-plugins"},
        {"jpg", "libqt6gui6"},
        {"png", "libqt6gui6"},
        {"gif", "libqt6gui6"},
        {"bmp", "libqt6gui6"},
        {"ico", "libqt6gui6"},
        {"pbm", "libqt6gui6"},
        {"ppm", "libqt6gui6"},
        {"xpm", "libqt6gui6"},
    }};
    for (const auto& [known, package] : kPackages)
        if (type == known)
            return package;
    return {};
}

std::vector<MissingImageType> missingImageTypes(const std::vector<std::string>& addresses,
                                                const std::set<std::string>& decodable,
                                                const SystemRelease& release)
{
    std::vector<MissingImageType> missing;
    for (const std::string& address : addresses) {
        const std::string type = imageTypeOfAddress(address);
        // Endings no image type has (.do, .php) say nothing of the picture behind them.
        const std::string package = packageForImageType(type, release);
        if (type.empty() || decodable.contains(type) || package.empty())
            continue;
        const auto seen = std::find_if(missing.begin(), missing.end(),
                                       [&](const auto& known) { return known.type == type; });
        if (seen != missing.end())
            ++seen->avatars;
        else
            missing.push_back({type, package, 1});
    }
    return missing;
}

std::string describeMissingImageTypes(const std::vector<MissingImageType>& missing)
{
    std::string text;
    for (const MissingImageType& type : missing)
        text += (text.empty() ? "" : "; ") + type.type + " (install " + type.package + ") for " +
                std::to_string(type.avatars) + (type.avatars == 1 ? " avatar" : " avatars");
    return text;
}
