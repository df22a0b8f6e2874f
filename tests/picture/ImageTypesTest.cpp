// Which image types a page's avatars need, and which package decodes each.
#include "picture/ImageTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageTypesTest, TheTypeComesFromTheAddressesEndingOrTheAnswersContentType)
{
    // The type comes from the last dot of the path only: the query and fragment are dropped, the
    // case is lowered, JPEG becomes jpg and tif becomes tiff; a dot in the host, in a folder name
    // or at the very end gives no type.
    const std::pair<const char*, const char*> addresses[] = {
        {"http://site/avatar/101.svg?plain&login", "svg"},
        {"http://site/head/A.JPEG", "jpg"},
        {"http://site/head/a.jpg#top", "jpg"},
        {"https://site/h/photo.tif", "tiff"},
        {"http://site/profile.do?id=1.png", "do"}, // the query is not the path
        {"http://site.example.png", ""},           // a host, not a file
        {"http://site/head/", ""},
        {"http://site/head/photo", ""},
        {"http://site/a.b/photo", ""},
        {"http://site/head/photo.", ""},
        {"/avatar/1.webp", "webp"},
    };
    for (const auto& [address, type] : addresses)
        EXPECT_EQ(imageTypeOfAddress(address), type) << address;

    // Content types are matched without regard to case once their parameters are dropped; only the
    // image/ family gives a type, and svg+xml and x-icon come out as svg and ico.
    const std::pair<const char*, const char*> contentTypes[] = {
        {"image/svg+xml", "svg"},
        {"image/jpeg; charset=binary", "jpg"},
        {"IMAGE/PNG", "png"},
        {"image/x-icon", "ico"},
        {"text/html; charset=utf-8", ""},
        {"image/", ""},
        {"", ""},
    };
    for (const auto& [contentType, type] : contentTypes)
        EXPECT_EQ(imageTypeOfContentType(contentType), type) << contentType;
}

TEST(ImageTypesTest, MissingTypesAreNamedOnceWithTheirPackageAndHowManyNeedThem)
{
    // Two svg addresses (one with a query), one webp, one png, one do, one avif and one with no
    // type; of these only svg and webp are reported, with svg counted twice.
    const std::vector<std::string> addresses = {
        "http://s/1.svg",           "http://s/2.webp", "http://s/3.svg?x", "http://s/4.png",
        "http://s/profile.do?id=5", "http://s/6",      "http://s/7.avif",
    };
    // Without the SVG plugin and the extra formats: a system such as a fresh minbase.
    const SystemRelease bookworm{"debian", 12};
    const std::vector<MissingImageType> missing =
        missingImageTypes(addresses, {"png", "jpg", "jpeg", "gif", "bmp"}, bookworm);
    const std::vector<MissingImageType> expected = {
        {"svg", "libqt6svg6", 2},
        {"webp", "qt6-image-formats-plugins", 1},
    };
    EXPECT_EQ(missing, expected);
    // Entries are joined with semicolons, and the count says avatar or avatars by number.
    EXPECT_EQ(describeMissingImageTypes(missing),
              "svg (install libqt6svg6) for 2 avatars; webp (install qt6-image-formats-plugins) "
              "for 1 avatar");

    // When every needed type is supported, or there are no addresses at all, nothing is missing.
    EXPECT_TRUE(missingImageTypes(addresses, {"png", "svg", "webp"}, bookworm).empty());
    EXPECT_TRUE(missingImageTypes({}, {}, bookworm).empty());

    // The same svg need names a different package on Debian 13 than on Debian 12.
    const SystemRelease trixie{"debian", 13};
    EXPECT_EQ(missingImageTypes({"http://s/1.svg"}, {"png"}, trixie),
              (std::vector<MissingImageType>{{"svg", "qt6-svg-plugins", 1}}));
}

// The package named is the one that holds the plugin on the release at hand.
TEST(ImageTypesTest, ThePackageIsTheReleasesOwn)
{
    struct Case
    {
        const char* type;
        SystemRelease release;
        const char* package;
    };
    // Debian from 13 on, and Debian with no version number, use the newer svg package; Debian 12,
    // Ubuntu 24 and an unknown system keep libqt6svg6; svgz follows svg, png names the core GUI
    // library and avif names none.
    const Case cases[] = {
        {"svg", {"debian", 12}, "libqt6svg6"},
        {"svgz", {"debian", 12}, "libqt6svg6"},
        {"svg", {"debian", 13}, "qt6-svg-plugins"},
        {"svgz", {"debian", 13}, "qt6-svg-plugins"},
        {"svg", {"debian", 14}, "qt6-svg-plugins"},
        {"svg", {"debian", std::nullopt}, "qt6-svg-plugins"}, // testing, unstable
        {"svg", {"", std::nullopt}, "libqt6svg6"},            // no os-release
        {"svg", {"ubuntu", 24}, "libqt6svg6"},
        {"webp", {"debian", 13}, "qt6-image-formats-plugins"},
        {"png", {"debian", 13}, "libqt6gui6"},
        {"avif", {"debian", 13}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(packageForImageType(c.type, c.release), c.package)
            << c.type << " on " << c.release.id << " " << c.release.majorVersion.value_or(0);
}

TEST(ImageTypesTest, TheReleaseIsReadFromOsRelease)
{
    // Single or double quotes are stripped, CRLF endings are accepted, a commented line is
    // ignored, and the major version is the number before the first dot; an empty or missing
    // VERSION_ID leaves it unset, and an empty file gives an empty id.
    const std::pair<const char*, SystemRelease> files[] = {
        {"PRETTY_NAME=\"Debian GNU/Linux 13 (trixie)\"\nNAME=\"Debian GNU/Linux\"\n"
         "VERSION_ID=\"13\"\nVERSION_CODENAME=trixie\nID=debian\n",
         {"debian", 13}},
        {"ID=debian\nVERSION_ID=\"12\"\n", {"debian", 12}},
        {"ID=debian\nVERSION_CODENAME=forky\n", {"debian", std::nullopt}}, // testing
        {"ID='ubuntu'\r\nVERSION_ID='24.04'\r\n", {"ubuntu", 24}},
        {"# ID=fedora\nID=debian\nVERSION_ID=\n", {"debian", std::nullopt}},
        {"", {"", std::nullopt}},
    };
    for (const auto& [text, release] : files)
        EXPECT_EQ(parseOsRelease(text), release) << text;
}

} // namespace
