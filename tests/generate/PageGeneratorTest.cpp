#include "generate/PageGenerator.h"

#include "PageLines.h"
#include "SyntheticFont.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

using Status = GenerationResult::Status;

class PageGeneratorTest : public testing::TestWithParam<PageMode>
{
protected:
    PageGeneratorTest()
    {
        settings_.mode = GetParam();
        settings_.fontPath = folder_.write("HZK16", SyntheticFont(SyntheticFont::kAh + 1).bytes());
    }

    TemporaryFolder folder_;
    GenerationSettings settings_;
};

TEST_P(PageGeneratorTest, NineteenCharactersWriteNothingTwentyWriteAPage)
{
    const GenerationResult tooShort = generatePage(std::string(19, 'x'), settings_);
    EXPECT_EQ(tooShort.status, Status::PayloadTooShort);
    EXPECT_TRUE(tooShort.pageBytes.empty());
    EXPECT_FALSE(tooShort.message.empty());
    EXPECT_EQ(tooShort.message.find('\n'), std::string::npos);

    // Twenty characters are enough to be read: what stops them now is that no friend is there.
    EXPECT_EQ(generatePage(std::string(20, 'x'), settings_).status, Status::NoFriends);

    const GenerationResult written = generatePage(payloadOf({{"1", "A", "a.jpg"}}), settings_);
    EXPECT_EQ(written.status, Status::Written);
    EXPECT_FALSE(written.pageBytes.empty());
    EXPECT_EQ(written.friends, 1);
}

// A friend list long enough but without one friend record in it is no art: nothing is written,
// in either mode, and the font is not even looked for.
TEST_P(PageGeneratorTest, NoFriendRecordWritesNothing)
{
    const char* const payloads[] = {
        "xxxxxxxxxxxxxxxxxxxx",
        "<a href=\"/help\">Contact us about the friend list</a>",
        R"({"id":9,"a":1,"name":"too few fields"})",
    };
    for (const char* payload : payloads) {
        const GenerationResult result = generatePage(payload, settings_);
        EXPECT_EQ(result.status, Status::NoFriends) << payload;
        EXPECT_TRUE(result.pageBytes.empty()) << payload;
        EXPECT_EQ(result.message.find('\n'), std::string::npos);
    }
    EXPECT_EQ(generatePageFromRecords({}, settings_).status, Status::NoFriends);
    settings_.fontPath = folder_.file("absent");
    EXPECT_EQ(generatePage(payloads[1], settings_).status, Status::NoFriends);
}

TEST_P(PageGeneratorTest, ShortPayloadIsReportedBeforeAMissingFont)
{
    settings_.fontPath = folder_.file("absent");
    EXPECT_EQ(generatePage("{}", settings_).status, Status::PayloadTooShort);
}

INSTANTIATE_TEST_SUITE_P(BothModes, PageGeneratorTest,
                         testing::Values(PageMode::NameArt, PageMode::FriendTable),
                         [](const auto& info) {
                             return info.param == PageMode::NameArt ? "NameArt" : "FriendTable";
                         });

TEST(PageGenerator, NameArtWithoutAUsableFontWritesNothingAndSaysWhy)
{
    TemporaryFolder folder;
    GenerationSettings settings;
    const std::string payload = payloadOf({{"1", "A", "a.jpg"}});
    for (const std::string& font :
         {folder.file("absent"), folder.write("empty", ""), folder.path().string()}) {
        settings.fontPath = font;
        const GenerationResult result = generatePage(payload, settings);
        EXPECT_EQ(result.status, Status::FontMissing) << font;
        EXPECT_TRUE(result.pageBytes.empty());
        EXPECT_NE(result.message.find(font), std::string::npos) << result.message;
        EXPECT_EQ(result.message.find('\n'), std::string::npos);
    }
    settings.mode = PageMode::FriendTable;
    EXPECT_EQ(generatePage(payload, settings).status, Status::Written);
}

TEST(PageGenerator, StartsWithTheWindowsStartUpValues)
{
    const GenerationSettings settings;
    EXPECT_EQ(settings.mode, PageMode::NameArt);
    EXPECT_EQ(settings.name, "鹭岚");
    EXPECT_EQ(settings.width, "30");
    EXPECT_EQ(settings.height, "30");
    EXPECT_EQ(settings.blankRows, "4");
    EXPECT_EQ(settings.perRow, "10");
    EXPECT_EQ(settings.mainHost, "www.renren.com");
}

} // namespace
