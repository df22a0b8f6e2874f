/*
 * Checks how a generated page, decoded from GBK, is read back into a picture layout. The fixture
 * builds a one-glyph font and generation settings, plan() writes a page of made-up friends and
 * wraps it in a PicturePlan, and layOut turns per-avatar picture sizes into the picture's size and
 * each avatar's cell and image rectangles. Name-art cells sit on the glyph's dots at a fixed size;
 * friend tables size rows and columns by their pictures unless the fitted markup fixes them. A
 * last test reads raw table markup attribute by attribute.
 */
#include "picture/PictureLayout.h"
#include "generate/GbkEncoder.h"
#include "generate/PageGenerator.h"

#include "PageLines.h"
#include "SyntheticFont.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

// Drawn dots of 啊 in the test font: (row, column).
const std::vector<std::pair<int, int>> kAhDots = {{0, 0}, {0, 15}, {7, 6}, {7, 7}, {15, 3}};

// A 16-dot row spans two bytes, so dot (row, column) is bit 0x80 >> column % 8 of byte 2 * row +
// column / 8; dot (7, 6) is byte 14, mask 0x02.
Glyph ahGlyph()
{
    Glyph glyph{};
    for (const auto& [row, column] : kAhDots)
        glyph[2 * row + column / 8] |= static_cast<std::uint8_t>(0x80 >> (column % 8));
    return glyph;
}

// Friend k has id k and an avatar address with JSON-escaped slashes and an & in its query, which
// the plan must give back unescaped.
std::vector<PayloadFriend> friends(int count)
{
    std::vector<PayloadFriend> list;
    for (int k = 1; k <= count; ++k)
        list.push_back(
            {std::to_string(k), "F", "http:\\/\\/a.test\\/" + std::to_string(k) + ".svg?x=1&y=2"});
    return list;
}

// Pages as the writers make them, read back as the picture reads them.
class PictureLayoutTest : public testing::Test
{
protected:
    PictureLayoutTest()
    {
        // The font holds glyphs up to 啊's index with only 啊 drawn; the settings give cells 30 wide
        // and 20 high ("20px" still reads as 20) and 2 blank rows.
        SyntheticFont font(SyntheticFont::kAh + 1);
        font.set(SyntheticFont::kAh, ahGlyph());
        settings_.fontPath = folder_.write("HZK16", font.bytes());
        settings_.name = "啊";
        settings_.width = "30";
        settings_.height = "20px";
        settings_.blankRows = "2";
    }

    // A page of friendCount friends; with none, of one friend whose avatar has no address.
    PicturePlan plan(int friendCount)
    {
        const std::string payload =
            friendCount > 0 ? payloadOf(friends(friendCount)) : payloadOf({{"1", "A", ""}});
        const GenerationResult result = generatePage(payload, settings_);
        EXPECT_EQ(result.status, GenerationResult::Status::Written) << result.message;
        return PicturePlan(GbkEncoder::forThisThread().decode(result.pageBytes));
    }

    static std::vector<std::optional<PictureSize>> allSized(const PicturePlan& plan,
                                                            PictureSize size)
    {
        return std::vector<std::optional<PictureSize>>(plan.addresses().size(), size);
    }

    TemporaryFolder folder_;
    GenerationSettings settings_;
};

TEST_F(PictureLayoutTest, NameArtCellsSitOnTheirDotsAtThePagesCellSize)
{
    const PicturePlan page = plan(3);
    ASSERT_EQ(page.addresses(), (std::vector<std::string>{"http://a.test/1.svg?x=1&y=2",
                                                          "http://a.test/2.svg?x=1&y=2",
                                                          "http://a.test/3.svg?x=1&y=2"}));
    // The pictures' own size does not matter: the page gives every cell and image its size.
    const std::optional<PictureLayout> layout = page.layOut(allSized(page, {50, 50}));
    ASSERT_TRUE(layout);
    // 16 columns of 30, and 16 rows of 20 plus 2 blank rows of 20: 480 by 360.
    EXPECT_EQ(layout->size, (PictureSize{16 * 30, 16 * 20 + 2 * 20}));
    ASSERT_EQ(layout->avatars.size(), kAhDots.size());
    for (std::size_t k = 0; k < kAhDots.size(); ++k) {
        const auto [row, column] = kAhDots[k];
        const PictureRect cell{column * 30, row * 20, 30, 20};
        EXPECT_EQ(layout->avatars[k].cell, cell) << k;
        EXPECT_EQ(layout->avatars[k].image, cell) << k;
        // Cells are numbered row by row over all 256 dots and cycle through the three friends, so
        // dot (7, 6), number 118, shows friend 118 % 3 = 1.
        EXPECT_EQ(layout->avatars[k].avatar, static_cast<std::size_t>(row * 16 + column) % 3);
    }
}

TEST_F(PictureLayoutTest, CharactersFollowEachOtherBelowTheirBlankRows)
{
    settings_.name = "啊 啊";
    const PicturePlan page = plan(2);
    const std::optional<PictureLayout> layout = page.layOut({});
    ASSERT_TRUE(layout);
    // Each character takes 16 rows plus 2 blank rows, 360 pixels; the space between the two 啊
    // takes a block too, so the picture is three blocks high and the second 啊 starts at 720.
    const int character = 16 * 20 + 2 * 20;
    EXPECT_EQ(layout->size, (PictureSize{480, 3 * character}));
    ASSERT_EQ(layout->avatars.size(), 2 * kAhDots.size());
    EXPECT_EQ(layout->avatars[kAhDots.size()].cell, (PictureRect{0, 2 * character, 30, 20}));
    // The last dot (15, 3) of the second 啊: x is 3 * 30 = 90, y is 720 + 15 * 20.
    EXPECT_EQ(layout->avatars.back().cell, (PictureRect{90, 2 * character + 15 * 20, 30, 20}));
}

TEST_F(PictureLayoutTest, NarrowerTablesAreCentredAndAvatarsWithoutAnAddressStillHaveTheirCells)
{
    settings_.blankRows = "1";
    settings_.width = "1";
    const PicturePlan page = plan(0);
    // Every drawn cell shows the one friend's image, which has no address.
    EXPECT_EQ(page.addresses(), std::vector<std::string>{""});
    const std::optional<PictureLayout> layout = page.layOut({std::nullopt});
    ASSERT_TRUE(layout);
    // The blank rows' table (20 wide) is wider than the character's (16 x 1).
    EXPECT_EQ(layout->size, (PictureSize{20, 16 * 20 + 20}));
    EXPECT_EQ(layout->avatars[0].cell, (PictureRect{2, 0, 1, 20}));
}

TEST_F(PictureLayoutTest, FriendTableAvatarsTakeTheSizeOfTheirPictures)
{
    settings_.mode = PageMode::FriendTable;
    settings_.perRow = "2";
    const PicturePlan page = plan(5);
    ASSERT_EQ(page.addresses().size(), 5u);
    std::vector<std::optional<PictureSize>> sizes = allSized(page, {50, 50});
    sizes[1] = PictureSize{40, 70}; // row 1, column 2
    sizes[2] = std::nullopt;        // failed: a stand-in size
    sizes[4] = PictureSize{64, 30}; // row 3 alone
    const std::optional<PictureLayout> layout = page.layOut(sizes);
    ASSERT_TRUE(layout);
    // Each column is as wide as its widest picture and each row as tall as its tallest: columns 64
    // and 50, rows 70, 50 and 30; the avatar with no size is laid out as 50 by 50.
    EXPECT_EQ(layout->size, (PictureSize{64 + 50, 70 + 50 + 30}));
    const PictureRect cells[] = {
        {0, 0, 64, 70}, {64, 0, 50, 70}, {0, 70, 64, 50}, {64, 70, 50, 50}, {0, 120, 64, 30},
    };
    // A picture shorter than its row sits centred in height but at the cell's left: the first, 50
    // high in a 70-high row, is at y 10.
    const PictureRect images[] = {
        {0, 10, 50, 50}, {64, 0, 40, 70}, {0, 70, 50, 50}, {64, 70, 50, 50}, {0, 120, 64, 30},
    };
    ASSERT_EQ(layout->avatars.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(layout->avatars[k].cell, cells[k]) << k;
        EXPECT_EQ(layout->avatars[k].image, images[k]) << k;
        EXPECT_EQ(layout->avatars[k].avatar, k);
    }
}

// The fitted markup adds styles and column lines only: its name art reads back cell for cell as
// the original does, and its friend table's cells have the cell size whatever the avatars' own.
TEST_F(PictureLayoutTest, FittedPagesReadBackAtTheirCellSize)
{
    settings_.name = "啊啊";
    const PicturePlan original = plan(3);
    settings_.markup = PageMarkup::Fitted;
    const PicturePlan fitted = plan(3);
    EXPECT_EQ(fitted.addresses(), original.addresses());
    const std::optional<PictureLayout> expected = original.layOut(allSized(original, {50, 50}));
    const std::optional<PictureLayout> layout = fitted.layOut(allSized(fitted, {50, 50}));
    ASSERT_TRUE(expected && layout);
    EXPECT_EQ(layout->size, expected->size);
    ASSERT_EQ(layout->avatars.size(), expected->avatars.size());
    for (std::size_t k = 0; k < layout->avatars.size(); ++k) {
        EXPECT_EQ(layout->avatars[k].cell, expected->avatars[k].cell) << k;
        EXPECT_EQ(layout->avatars[k].image, expected->avatars[k].image) << k;
        EXPECT_EQ(layout->avatars[k].avatar, expected->avatars[k].avatar) << k;
    }

    settings_.mode = PageMode::FriendTable;
    settings_.perRow = "2";
    const PicturePlan table = plan(5);
    std::vector<std::optional<PictureSize>> sizes = allSized(table, {96, 96});
    sizes[1] = PictureSize{40, 70};
    sizes[2] = std::nullopt;
    const std::optional<PictureLayout> cells = table.layOut(sizes);
    ASSERT_TRUE(cells);
    // Fitted table cells take the page's 30 by 20 whatever the pictures' size, so 5 friends at 2
    // per row give 2 columns by 3 rows.
    EXPECT_EQ(cells->size, (PictureSize{2 * 30, 3 * 20}));
    ASSERT_EQ(cells->avatars.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
        const PictureRect rect{int(k % 2) * 30, int(k / 2) * 20, 30, 20};
        EXPECT_EQ(cells->avatars[k].cell, rect) << k;
        EXPECT_EQ(cells->avatars[k].image, rect) << k;
    }
}

TEST_F(PictureLayoutTest, TooLargeAPictureIsRefused)
{
    // 2000 blank rows make a picture over 40000 pixels high, which is refused, while 1000 rows are
    // still laid out.
    settings_.blankRows = "2000"; // 40000 pixels of blank rows
    EXPECT_FALSE(plan(3).layOut({}));
    settings_.blankRows = "1000";
    EXPECT_TRUE(plan(3).layOut({}));
}

TEST(PageCells, AttributesAreReadAsABrowserReadsThem)
{
    // Attributes may be unquoted, single- or double-quoted or run together, and tags may be in any
    // case; a height that is not a number or is 0 is absent, &amp; is decoded, and a > inside a
    // quoted alt does not end the tag.
    const std::vector<PageTable> tables = readPageTables(
        "text <TABLE align=CENTER><tr><td width='12px' height=\"x\">"
        "<a href='p'target='_blank'><img src='a&amp;b'alt='姓名: <b>'width='7' height='0'/>"
        "<img src='second'></td><td>\n<tr><td width=3 height=4></table>"
        "<td><img src=x>");
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_TRUE(tables[0].centred);
    ASSERT_EQ(tables[0].rows.size(), 2u);
    const PageCell& first = tables[0].rows[0].cells.at(0);
    EXPECT_EQ(first.width, 12);
    EXPECT_EQ(first.height, std::nullopt);
    ASSERT_TRUE(first.image);
    EXPECT_EQ(first.image->address, "a&b");
    EXPECT_EQ(first.image->width, 7);
    EXPECT_EQ(first.image->height, std::nullopt);
    EXPECT_FALSE(tables[0].rows[0].cells.at(1).image);
    // A new <tr> starts a second row although the first was never closed.
    EXPECT_EQ(tables[0].rows[1].cells.at(0).height, 4);
    // A cell after the table's end opens a table of its own.
    EXPECT_FALSE(tables[1].centred);
    EXPECT_EQ(tables[1].rows.at(0).cells.at(0).image->address, "x");
}

} // namespace
