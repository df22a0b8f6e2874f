// Failed avatars counted by reason, and said in one line for the command line and the window.
#include "picture/AvatarFailures.h"

#include <gtest/gtest.h>

namespace {

// kSvg carries a package name as its third field, which both descriptions add as an install hint;
// the other failures leave it empty.
const AvatarFailure kSvg{AvatarProblem::Undecodable, "svg", "libqt6svg6"};
const AvatarFailure k404{AvatarProblem::HttpStatus, "404", {}};
const AvatarFailure k500{AvatarProblem::HttpStatus, "500", {}};
const AvatarFailure kTimeOut{AvatarProblem::TimedOut, {}, {}};
const AvatarFailure kRefused{AvatarProblem::Refused, {}, {}};

TEST(AvatarFailuresTest, AlikeFailuresAreCountedTogetherMostFrequentFirst)
{
    // Seven failures of four kinds: time-out three times, 404 twice, 500 and refused once each;
    // 404 and 500 differ only by their detail, yet they form separate groups.
    const std::vector<AvatarFailureGroup> groups =
        groupAvatarFailures({k404, kTimeOut, k500, kTimeOut, k404, kRefused, kTimeOut});
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].failure, kTimeOut);
    EXPECT_EQ(groups[0].count, 3);
    EXPECT_EQ(groups[1].failure, k404);
    EXPECT_EQ(groups[1].count, 2);
    // Equal counts keep the order they first occurred in.
    EXPECT_EQ(groups[2].failure, k500);
    EXPECT_EQ(groups[3].failure, kRefused);
    EXPECT_TRUE(groupAvatarFailures({}).empty());
}

TEST(AvatarFailuresTest, EveryReasonIsSaidInBothLanguages)
{
    struct Case
    {
        AvatarFailure failure;
        const char* english;
        const char* chinese;
    };
    // Each reason is checked alone with a count of 3, so the count's form (": 3" in English, " ×3"
    // in Chinese) is the same in every row.
    const Case cases[] = {
        {kSvg, "format svg cannot be decoded (install libqt6svg6): 3",
         "svg 格式无法解码（请安装 libqt6svg6） ×3"},
        {{AvatarProblem::Undecodable, "png", {}},
         "format png cannot be decoded: 3",
         "png 格式无法解码 ×3"},
        {k404, "HTTP 404: 3", "HTTP 404 ×3"},
        {kTimeOut, "time-out: 3", "超时 ×3"},
        {kRefused, "connection refused: 3", "连接被拒绝 ×3"},
        {{AvatarProblem::HostNotFound, "img.test", {}},
         "host img.test not found: 3",
         "找不到主机 img.test ×3"},
        {{AvatarProblem::NotHttp, {}, {}}, "not an http address: 3", "不是 http 地址 ×3"},
        {{AvatarProblem::TooLarge, "8 MiB", {}}, "larger than 8 MiB: 3", "大于 8 MiB ×3"},
        {{AvatarProblem::Network, "RemoteHostClosedError", {}},
         "network error (RemoteHostClosedError): 3",
         "网络错误（RemoteHostClosedError） ×3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describeAvatarFailures({{c.failure, 3}}), c.english);
        EXPECT_EQ(describeAvatarFailuresZh({{c.failure, 3}}), c.chinese);
    }
    // Several groups are joined in the order given, with a comma and space in English and a
    // full-width comma in Chinese.
    EXPECT_EQ(describeAvatarFailures({{k404, 2}, {kTimeOut, 1}}), "HTTP 404: 2, time-out: 1");
    EXPECT_EQ(describeAvatarFailuresZh({{k404, 2}, {kTimeOut, 1}}), "HTTP 404 ×2，超时 ×1");
}

} // namespace
