// Avatars fetched up to a size limit: an answer as large as the limit is kept, one byte more is
// cut off, whether its length is said first or only seen as it arrives, and a server that
// sends faster than the program reads is cut off at the limit, not left to the time limit.
#include "picture/AvatarFetcher.h"

#include "AvatarServer.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

namespace {

AvatarFetcher::Avatar fetchOne(const std::string& address, qint64 sizeLimit)
{
    AvatarFetcher fetcher;
    fetcher.setSizeLimit(sizeLimit);
    // Well below the default: a cut-off left to the time limit shows as a time-out.
    fetcher.setTimeLimit(10000);
    bool finished = false;
    QObject::connect(&fetcher, &AvatarFetcher::finished, [&] { finished = true; });
    fetcher.fetch({address});
    EXPECT_TRUE(waitUntil([&] { return finished; }, 20000));
    return fetcher.avatars().at(0);
}

TEST(AvatarFetcherTest, AnAnswerAsLargeAsTheLimitIsKeptOneByteMoreIsCutOff)
{
    const AvatarServer server;
    const qint64 size = server.goodPngSize();
    const std::string cutAt = std::to_string(size - 1) + " bytes";
    struct Case
    {
        const char* path;
        qint64 limit;
        bool kept;
        std::string detail; // of the failure, when cut off
    };
    for (const Case& c : {
             Case{"good.png", size, true, ""},
             Case{"good.png", size - 1, false, cutAt},
             Case{"unsized.png", size, true, ""},
             Case{"unsized.png", size - 1, false, cutAt},
             Case{"huge.png", 8 * 1024 * 1024, false, "8 MiB"},
             Case{"endless.png", 1024 * 1024, false, "1 MiB"},
         }) {
        SCOPED_TRACE(std::string(c.path) + " limit " + std::to_string(c.limit));
        const AvatarFetcher::Avatar avatar = fetchOne(server.plainAddress(c.path), c.limit);
        EXPECT_EQ(avatar.ok(), c.kept);
        if (c.kept)
            continue;
        ASSERT_TRUE(avatar.failure.has_value());
        EXPECT_EQ(avatar.failure->problem, AvatarProblem::TooLarge);
        EXPECT_EQ(avatar.failure->detail, c.detail);
        EXPECT_TRUE(avatar.bytes.isEmpty());
    }
}

} // namespace
