#include "generate/GlyphSource.h"
#include "generate/GlyphBits.h"
#include "generate/GlyphSlot.h"

#include "SyntheticFont.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct SlotCase
{
    const char* label;
    char32_t ch;
    std::optional<std::size_t> slot;
};

class GlyphSlotCases : public testing::TestWithParam<SlotCase>
{
};

TEST_P(GlyphSlotCases, SlotComesFromTheGb2312Code)
{
    EXPECT_EQ(glyphSlot(GetParam().ch), GetParam().slot);
}

const SlotCase kSlots[] = {
    {"ah_first_of_zone_16", U'啊', 15 * 94},
    {"ideographic_space", U'\u3000', 0},
    {"lan_E1B0", U'岚', (0xE1 - 161) * 94 + (0xB0 - 161)},
    {"last_code_F7FE", U'齄', 86 * 94 + 93},
    {"ascii_letter_as_full_width", U'A', 2 * 94 + 32},
    {"full_width_letter", U'Ａ', 2 * 94 + 32},
    {"ascii_exclamation", U'!', 2 * 94},
    {"ascii_tilde_as_full_width_A1AB", U'~', 10}, // GBK codes ～ U+FF5E at A1AB
    {"space_is_blank", U' ', std::nullopt},
    {"tab_is_blank", U'\t', std::nullopt},
    {"gbk_only_character", U'丂', std::nullopt}, // GBK 8140, outside GB2312
    {"single_byte_euro", U'€', std::nullopt},    // GBK 80
    {"beyond_the_code_page", U'😀', std::nullopt},
    {"traditional_zhang", U'張', std::nullopt}, // GBK 8F88, outside GB2312
    {"hangul", U'한', std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Characters, GlyphSlotCases, testing::ValuesIn(kSlots),
                         [](const auto& info) { return std::string(info.param.label); });

class GlyphSourceTest : public testing::Test
{
protected:
    std::optional<GlyphSource> openFont(const SyntheticFont& font)
    {
        return GlyphSource::open(folder_.write("HZK16", font.bytes()));
    }

    TemporaryFolder folder_;
};

TEST_F(GlyphSourceTest, ReadsTheCharactersOwnThirtyTwoBytes)
{
    SyntheticFont font(SyntheticFont::kAh + 2);
    for (std::size_t slot : {SyntheticFont::kIdeographicSpace, SyntheticFont::kFullWidthA,
                             SyntheticFont::kAh - 1, SyntheticFont::kAh, SyntheticFont::kAh + 1})
        font.set(slot, SyntheticFont::numbered(slot));
    std::optional<GlyphSource> glyphs = openFont(font);
    ASSERT_TRUE(glyphs);
    EXPECT_EQ(glyphs->ReadGlyph(U'啊'), SyntheticFont::numbered(SyntheticFont::kAh));
    EXPECT_EQ(glyphs->ReadGlyph(U'\u3000'), SyntheticFont::numbered(0));
    EXPECT_EQ(glyphs->ReadGlyph(U'A'), SyntheticFont::numbered(SyntheticFont::kFullWidthA));
}

TEST_F(GlyphSourceTest, CharactersWithoutASlotAreBlankNeverTheGlyphBefore)
{
    SyntheticFont font(SyntheticFont::kAh + 1);
    font.set(0, SyntheticFont::numbered(0));
    font.set(SyntheticFont::kAh, SyntheticFont::numbered(SyntheticFont::kAh));
    std::optional<GlyphSource> glyphs = openFont(font);
    ASSERT_TRUE(glyphs);
    for (const char32_t ch : {U' ', U'丂', U'😀', U'\t'}) {
        ASSERT_NE(glyphs->ReadGlyph(U'啊'), Glyph{});
        EXPECT_EQ(glyphs->ReadGlyph(ch), Glyph{}) << static_cast<unsigned>(ch);
    }
}

TEST_F(GlyphSourceTest, SlotBeyondAShortFileIsBlank)
{
    // The file ends inside the slot of 啊: those 16 bytes are not half a glyph worth drawing.
    SyntheticFont font(SyntheticFont::kAh + 1);
    font.set(SyntheticFont::kAh, SyntheticFont::numbered(1));
    font.set(SyntheticFont::kAh - 1, SyntheticFont::numbered(2));
    const std::string cut = font.bytes().substr(0, SyntheticFont::kAh * kGlyphBytes + 16);
    std::optional<GlyphSource> glyphs = GlyphSource::open(folder_.write("short", cut));
    ASSERT_TRUE(glyphs);
    EXPECT_EQ(glyphs->ReadGlyph(U'啊'), Glyph{});
    EXPECT_EQ(glyphs->ReadGlyph(U'岚'), Glyph{});
}

TEST_F(GlyphSourceTest, MissingEmptyOrUnreadableFontCannotBeOpened)
{
    EXPECT_FALSE(GlyphSource::open(folder_.file("absent")));
    EXPECT_FALSE(GlyphSource::open(folder_.write("empty", "")));
    EXPECT_FALSE(GlyphSource::open(folder_.path().string()));
    EXPECT_FALSE(GlyphSource::open(""));
    EXPECT_TRUE(GlyphSource::open(folder_.write("one-byte", "x")));
}

struct FallbackSlotCase
{
    const char* label;
    char32_t ch;
    std::optional<std::size_t> slot;
};

TEST(FallbackSlot, IsTheCodePointOfADrawableCharacterOfTheBasicPlane)
{
    const FallbackSlotCase cases[] = {
        {"zhang", U'張', 0x5F35},
        {"hangul", U'한', 0xD55C},
        {"e_diaeresis", U'ë', 0xEB},
        {"thai", U'ก', 0x0E01},
        {"snowman", U'☃', 0x2603},
        {"space", U' ', 0x20},
        {"last_of_plane", U'\uFFFD', 0xFFFD},
        {"emoji", U'😀', std::nullopt},
        {"tab", U'\t', std::nullopt},
        {"delete", U'\x7F', std::nullopt},
        {"c1_control", U'\x85', std::nullopt},
    };
    for (const FallbackSlotCase& c : cases)
        EXPECT_EQ(fallbackSlot(c.ch), c.slot) << c.label;
}

class GlyphFallbackTest : public GlyphSourceTest
{
protected:
    GlyphFallbackTest() : hzk16_(SyntheticFont::kAh + 1), fallback_(0xD55C + 1)
    {
        hzk16_.set(SyntheticFont::kAh, SyntheticFont::numbered(1));
        for (const char32_t ch : {U'啊', U'張', U'한', U'ë', U' '})
            fallback_.set(ch, SyntheticFont::numbered(ch % 250 + 2));
    }

    std::optional<GlyphSource> open(const std::string& fallbackPath)
    {
        return GlyphSource::open(folder_.write("HZK16", hzk16_.bytes()), fallbackPath);
    }

    std::string fallbackFile() { return folder_.write("UNIFONT16", fallback_.bytes()); }

    SyntheticFont hzk16_;
    SyntheticFont fallback_;
};

TEST_F(GlyphFallbackTest, CharactersWithoutAnHzk16SlotComeFromTheFallback)
{
    std::optional<GlyphSource> glyphs = open(fallbackFile());
    ASSERT_TRUE(glyphs);
    EXPECT_TRUE(glyphs->hasFallback());
    for (const char32_t ch : {U'張', U'한', U'ë', U' '})
        EXPECT_EQ(glyphs->ReadGlyph(ch), SyntheticFont::numbered(ch % 250 + 2))
            << static_cast<unsigned>(ch);
}

TEST_F(GlyphFallbackTest, Hzk16StaysTheSourceOfEveryCharacterItHolds)
{
    std::optional<GlyphSource> glyphs = open(fallbackFile());
    ASSERT_TRUE(glyphs);
    EXPECT_EQ(glyphs->ReadGlyph(U'啊'), SyntheticFont::numbered(1));
    // 岚 has a slot the short HZK16 does not reach: blank, as without a fallback.
    EXPECT_EQ(glyphs->ReadGlyph(U'岚'), Glyph{});
}

TEST_F(GlyphFallbackTest, BeyondTheFallbackOrWithoutItTheCharacterIsBlank)
{
    std::optional<GlyphSource> glyphs = open(fallbackFile());
    ASSERT_TRUE(glyphs);
    for (const char32_t ch : {U'😀', U'\t', U'\uFFFD'}) // the last beyond the short file
        EXPECT_EQ(glyphs->ReadGlyph(ch), Glyph{}) << static_cast<unsigned>(ch);

    for (const std::string& missing : {folder_.file("absent"), folder_.write("empty", ""),
                                       folder_.path().string(), std::string()}) {
        std::optional<GlyphSource> withoutFallback = open(missing);
        ASSERT_TRUE(withoutFallback) << missing;
        EXPECT_FALSE(withoutFallback->hasFallback());
        EXPECT_EQ(withoutFallback->ReadGlyph(U'張'), Glyph{});
        EXPECT_EQ(withoutFallback->ReadGlyph(U'啊'), SyntheticFont::numbered(1));
    }
}

TEST_F(GlyphSourceTest, GlyphBitsAreTheSixteenRowsTopFirstLeftmostDotFirst)
{
    SyntheticFont font(SyntheticFont::kAh + 1);
    Glyph glyph{};
    glyph[0] = 0x80;  // row 0, column 0
    glyph[1] = 0x0F;  // row 0, columns 12 to 15
    glyph[2] = 0xA5;  // row 1, columns 0, 2, 5, 7
    glyph[31] = 0x01; // row 15, column 15
    font.set(SyntheticFont::kAh, glyph);
    std::optional<GlyphSource> glyphs = openFont(font);
    ASSERT_TRUE(glyphs);
    const std::string bits = GlyphBits(*glyphs, U'啊');
    ASSERT_EQ(bits.size(), 256u);
    EXPECT_EQ(bits.substr(0, 16), "1000000000001111");
    EXPECT_EQ(bits.substr(16, 16), "1010010100000000");
    EXPECT_EQ(bits.substr(240, 16), "0000000000000001");
    EXPECT_EQ(std::count(bits.begin(), bits.end(), '1'), 1 + 4 + 4 + 1);
    EXPECT_EQ(GlyphBits(*glyphs, U' '), std::string(256, '0'));
}

} // namespace
