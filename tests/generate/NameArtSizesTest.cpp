#include "generate/FontFinder.h"
#include "generate/NameArtWriter.h"
#include "generate/PageGenerator.h"
#include "generate/PageText.h"

#include "PageLines.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Glyphs of any size whose every character lights the dots its picture gives: a dot
// (r, c) is lit where lit(r, c) says.
class PatternGlyphs : public GlyphDrawer
{
public:
    PatternGlyphs(std::size_t dots, bool (*lit)(std::size_t, std::size_t)) : dots_(dots), lit_(lit)
    {
    }
    std::size_t dots() const override { return dots_; }
    std::string bits(char32_t) override
    {
        std::string bits;
        for (std::size_t r = 0; r < dots_; ++r)
            for (std::size_t c = 0; c < dots_; ++c)
                bits += lit_(r, c) ? '1' : '0';
        return bits;
    }
    bool draws(char32_t) override { return true; }

private:
    std::size_t dots_;
    bool (*lit_)(std::size_t, std::size_t);
};

bool everyDot(std::size_t, std::size_t)
{
    return true;
}

bool firstDotOnly(std::size_t r, std::size_t c)
{
    return r == 0 && c == 0;
}

std::vector<FriendRecord> recordsNumbered(std::size_t count)
{
    std::vector<FriendRecord> friends;
    for (std::size_t k = 1; k <= count; ++k)
        friends.push_back({std::to_string(k), "F", "h.jpg", ""});
    return friends;
}

struct Written
{
    std::vector<std::string> lines;
    std::size_t shown;
    std::size_t drawn;
};

Written writeWith(const GenerationSettings& settings, PatternGlyphs glyphs, std::size_t friends)
{
    PageText page;
    const std::vector<FriendRecord> records = recordsNumbered(friends);
    NameArtWriter writer(page, settings, records);
    writer.write(glyphs);
    return {splitLines(page.utf8()), writer.friendsShown(), writer.drawnDots()};
}

std::size_t countOf(const std::vector<std::string>& lines, const std::string& line)
{
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// Each character is N rows of N cells, and the blank rows after it keep their proportion to it:
// the count given is for 16 dots.
TEST(NameArtSizes, CharactersAreNRowsOfNCellsAndBlankRowsFollowN)
{
    struct Case
    {
        std::size_t dots;
        const char* blankRows;
        std::size_t blankLines;
    };
    const Case cases[] = {{16, "4", 4},   {24, "4", 6}, {32, "4", 8},  {24, "3", 4},
                          {32, "2.9", 4}, {24, "0", 0}, {32, "-1", 0}, {32, "x", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dots) + " dots, blank rows " + c.blankRows);
        GenerationSettings settings;
        settings.name = "鹭岚";
        settings.glyphSize = static_cast<int>(c.dots);
        settings.blankRows = c.blankRows;
        const Written page = writeWith(settings, PatternGlyphs(c.dots, everyDot), 3);
        EXPECT_EQ(countOf(page.lines, "<tr>"), 2 * c.dots + 1);
        EXPECT_EQ(countOf(page.lines, "</tr>"), 2 * c.dots);
        EXPECT_EQ(countOf(page.lines, "<td width='30' height='30'>"), 2 * c.dots * c.dots);
        EXPECT_EQ(countOf(page.lines, "<tr><td width='20' height='20'></tr>"), 2 * c.blankLines);
        EXPECT_EQ(page.drawn, 2 * c.dots * c.dots);
    }
}

// The fitted page's grid has N equal columns, as wide as N cells at most.
TEST(NameArtSizes, FittedGridHasNColumns)
{
    for (const std::size_t dots : {24u, 32u}) {
        GenerationSettings settings;
        settings.name = "鹭";
        settings.glyphSize = static_cast<int>(dots);
        settings.markup = PageMarkup::Fitted;
        const Written page = writeWith(settings, PatternGlyphs(dots, firstDotOnly), 3);
        const std::string columns = "<col span='" + std::to_string(dots) + "' style='width:";
        EXPECT_EQ(std::count_if(page.lines.begin(), page.lines.end(),
                                [&](const std::string& l) { return l.starts_with(columns); }),
                  2);
        const std::string maxWidth = "max-width:" + std::to_string(30 * dots) + "px";
        EXPECT_NE(page.lines[0].find(maxWidth), std::string::npos) << page.lines[0];
    }
}

// How many different friends the drawn cells show: with every friend once, one per lit dot up
// to the number of friends; otherwise those whose turn falls on a lit dot.
TEST(NameArtSizes, CountsTheFriendsTheArtShows)
{
    struct Case
    {
        std::size_t dots;
        bool (*lit)(std::size_t, std::size_t);
        bool everyFriend;
        std::size_t friends;
        std::size_t shown;
    };
    const Case cases[] = {
        {32, everyDot, true, 1000, 1000},   // 2048 lit dots
        {24, everyDot, true, 1000, 1000},   // 1152
        {16, everyDot, true, 1000, 512},    //
        {32, firstDotOnly, true, 300, 2},   // two lit dots
        {32, firstDotOnly, false, 300, 2},  // positions 0 and 1024: friends 1 and 25
        {32, firstDotOnly, false, 1024, 1}, // positions 0 and 1024: friend 1 twice
        {24, everyDot, false, 300, 300},    //
        {24, everyDot, true, 0, 0},         // the empty placeholder shows nobody
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dots) + " dots, " + std::to_string(c.friends) + " friends" +
                     (c.everyFriend ? ", every friend once" : ""));
        GenerationSettings settings;
        settings.name = "鹭岚";
        settings.glyphSize = static_cast<int>(c.dots);
        settings.everyFriend = c.everyFriend;
        EXPECT_EQ(writeWith(settings, PatternGlyphs(c.dots, c.lit), c.friends).shown, c.shown);
    }
}

class GlyphSizePage : public testing::Test
{
protected:
    void SetUp() override
    {
        if (findFontsFor(U"鹭岚").empty())
            GTEST_SKIP() << "no Chinese outline font (fonts-wqy-microhei)";
        settings_.fontPath = NAMEART_HZK16;
        settings_.fallbackFontPath = NAMEART_UNIFONT16;
        settings_.name = "鹭岚";
    }

    GenerationResult generate(int size, std::size_t friends)
    {
        settings_.glyphSize = size;
        GenerationResult result =
            generatePage(payloadOf(friendsNumbered(static_cast<int>(friends))), settings_);
        EXPECT_EQ(result.status, GenerationResult::Status::Written) << result.message;
        return result;
    }

    GenerationSettings settings_;
};

// With every friend once, a name that leaves friends out names the smallest glyph size whose
// lit dots hold them all, and at that size all appear; a name that holds them names none.
TEST_F(GlyphSizePage, NamesTheGlyphSizeThatHoldsEveryFriend)
{
    settings_.everyFriend = true;
    const GenerationResult at16 = generate(16, 300);
    EXPECT_EQ(at16.friendsRead, 300);
    ASSERT_LT(at16.friendsShown, 300);
    ASSERT_NE(at16.sizeHoldingAll, 0);
    const GenerationResult holding = generate(at16.sizeHoldingAll, 300);
    EXPECT_EQ(holding.friendsShown, 300);
    EXPECT_EQ(holding.sizeHoldingAll, 0);
    for (const int smaller : kGlyphSizes)
        if (smaller < at16.sizeHoldingAll) {
            EXPECT_LT(generate(smaller, 300).friendsShown, 300) << smaller;
        }

    const GenerationResult few = generate(16, 20);
    EXPECT_EQ(few.friendsShown, 20);
    EXPECT_EQ(few.sizeHoldingAll, 0);
    // No size holds this many: none is named.
    const GenerationResult many = generate(16, 1000);
    EXPECT_LT(many.friendsShown, 1000);
    EXPECT_EQ(many.sizeHoldingAll, 0);
}

// Only with every friend once is a size named: otherwise friends are spread over every cell.
TEST_F(GlyphSizePage, WithoutEveryFriendOnceNoSizeIsNamed)
{
    const GenerationResult result = generate(16, 300);
    EXPECT_EQ(result.friendsRead, 300);
    EXPECT_LE(result.friendsShown, 300);
    EXPECT_EQ(result.sizeHoldingAll, 0);
}

// A character no font draws is blank and named once; blanks are not named.
TEST_F(GlyphSizePage, CharactersNoFontDrawsAreNamed)
{
    for (const int size : kGlyphSizes) {
        settings_.name = "鹭 \U0002FFFD岚\U0002FFFD";
        EXPECT_EQ(generate(size, 3).undrawn, "\U0002FFFD") << size;
        settings_.name = "鹭 岚";
        EXPECT_EQ(generate(size, 3).undrawn, "") << size;
    }
}

// A glyph font that is named is the one used; one that cannot be read writes nothing.
TEST_F(GlyphSizePage, GlyphFontNamedIsUsedOrSaidToBeMissing)
{
    const std::vector<FontFace> faces = findFontsFor(U"鹭岚");
    const GenerationResult found = generate(32, 3);
    settings_.glyphFontPath = faces.front().path;
    if (faces.front().index == 0) {
        EXPECT_EQ(generate(32, 3).pageBytes, found.pageBytes);
    }
    TemporaryFolder folder;
    settings_.glyphFontPath = folder.write("bad.ttf", "not a font");
    for (const int size : {24, 32}) {
        settings_.glyphSize = size;
        const GenerationResult result = generatePage(payloadOf(friendsNumbered(3)), settings_);
        EXPECT_EQ(result.status, GenerationResult::Status::GlyphFontMissing);
        EXPECT_NE(result.message.find(settings_.glyphFontPath), std::string::npos);
        EXPECT_TRUE(result.pageBytes.empty());
    }
    // At 16 the dot-matrix fonts draw; the glyph font plays no part.
    EXPECT_EQ(generate(16, 3).status, GenerationResult::Status::Written);
}

} // namespace
