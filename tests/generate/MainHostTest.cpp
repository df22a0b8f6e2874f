#include "generate/MainHost.h"

#include <gtest/gtest.h>

namespace {

TEST(MainHostOfSite, TakesHostAndPortOfTheAddress)
{
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"http://127.0.0.1:8080/", "127.0.0.1:8080"},
        {"http://127.0.0.1:8080", "127.0.0.1:8080"},
        {"127.0.0.1:8080", "127.0.0.1:8080"},
        {"https://www.renren.com/home?x=1#top", "www.renren.com"},
        {"http://user:secret@site.example:81/p", "site.example:81"},
        {"http://[::1]:9000/", "[::1]:9000"},
        {"www.renren.com", "www.renren.com"},
        {"", std::nullopt},
        {"http://", std::nullopt},
        {"http:///path", std::nullopt},
        {"http://bad host/", std::nullopt},
        {"http://a'b/", std::nullopt},
        {"http://a\"><script>/", std::nullopt},
    };
    for (const auto& [site, host] : cases)
        EXPECT_EQ(mainHostOfSite(site), host) << site;
}

} // namespace
