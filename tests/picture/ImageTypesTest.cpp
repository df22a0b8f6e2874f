// Which image types a page's avatars need, and which package decodes each.
#include "picture/ImageTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageTypesTest, TheTypeComesFromTheAddressesEndingOrTheAnswersContentType)
{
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
    const std::vector<std::string> addresses = {
        "http://s/1.svg",           "http://s/2.webp", "http://s/3.svg?x", "http://s/4.png",
        "http://s/profile.do?id=5", "http://s/6",      "http://s/7.avif",
    };
    // Without the SVG plugin and the extra formats: a system such as a fresh minbase.
    const std::vector<MissingImageType> missing =
        missingImageTypes(addresses, {"png", "jpg", "jpeg", "gif", "bmp"});
    const std::vector<MissingImageType> expected = {
        {"svg", "libqt6svg6", 2},
        {"webp", "qt6-image-formats-plugins", 1},
    };
    EXPECT_EQ(missing, expected);
    EXPECT_EQ(describeMissingImageTypes(missing),
              "svg (install libqt6svg6) for 2 avatars; webp (install qt6-image-formats-plugins) "
              "for 1 avatar");

    EXPECT_TRUE(missingImageTypes(addresses, {"png", "svg", "webp"}).empty());
    EXPECT_TRUE(missingImageTypes({}, {}).empty());
}

} // namespace
