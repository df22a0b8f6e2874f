// The fallback font the build makes from GNU Unifont, drawn with the HZK16 beside it, as the
// program draws a name.
#include "friends/Utf8.h"
#include "generate/GbkEncoder.h"
#include "generate/GlyphBits.h"
#include "generate/GlyphSource.h"
#include "generate/PageGenerator.h"

#include "PageLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The line of unifont.hex for cp, without "XXXX:".
std::string unifontDigits(char32_t cp)
{
    std::ostringstream key;
    key << std::uppercase << std::hex;
    key.width(4);
    key.fill('0');
    key << static_cast<unsigned>(cp);
    std::ifstream hex(NAMEART_UNIFONT_HEX);
    std::string line;
    while (std::getline(hex, line)) {
        if (line.starts_with(key.str() + ":"))
            return line.substr(5);
    }
    return {};
}

std::string bitsOf(char digit)
{
    const int value = std::stoi(std::string(1, digit), nullptr, 16);
    std::string bits;
    for (int bit = 3; bit >= 0; --bit)
        bits += ((value >> bit) & 1) ? '1' : '0';
    return bits;
}

// The 256 dots the hex line draws: 16 rows of 16 dots, a row 8 dots wide centred in them.
std::string expectedBits(const std::string& digits)
{
    const std::size_t perRow = digits.size() / 16;
    std::string bits;
    for (std::size_t row = 0; row < 16; ++row) {
        std::string rowBits;
        for (std::size_t k = 0; k < perRow; ++k)
            rowBits += bitsOf(digits[row * perRow + k]);
        bits += perRow == 2 ? "0000" + rowBits + "0000" : rowBits;
    }
    return bits;
}

class Unifont16FontTest : public testing::Test
{
protected:
    void SetUp() override
    {
        glyphs_ = GlyphSource::open(NAMEART_HZK16, NAMEART_UNIFONT16);
        ASSERT_TRUE(glyphs_);
        ASSERT_TRUE(glyphs_->hasFallback()) << NAMEART_UNIFONT16;
    }

    std::optional<GlyphSource> glyphs_;
};

TEST_F(Unifont16FontTest, HoldsEveryCodePointOfTheBasicPlane)
{
    EXPECT_EQ(std::filesystem::file_size(NAMEART_UNIFONT16), 0x10000u * 32u);
}

TEST_F(Unifont16FontTest, CharactersHzk16LacksDrawTheBitsOfTheirUnifontLines)
{
    for (const char32_t ch : {U'張', U'偉', U'한', U'ë', U'ก', U'☃'}) {
        SCOPED_TRACE(static_cast<unsigned>(ch));
        const std::string digits = unifontDigits(ch);
        ASSERT_TRUE(digits.size() == 32 || digits.size() == 64) << digits;
        const std::string bits = GlyphBits(*glyphs_, ch);
        EXPECT_EQ(bits, expectedBits(digits));
        EXPECT_NE(bits.find('1'), std::string::npos);
    }
}

TEST_F(Unifont16FontTest, EightDotGlyphIsCentred)
{
    ASSERT_EQ(unifontDigits(U'ë').size(), 32u);
    const std::string bits = GlyphBits(*glyphs_, U'ë');
    std::size_t lit = 0;
    for (std::size_t k = 0; k < bits.size(); ++k) {
        if (bits[k] == '1') {
            ++lit;
            EXPECT_TRUE(k % 16 >= 4 && k % 16 <= 11) << "dot in column " << k % 16;
        }
    }
    EXPECT_GT(lit, 10u);
}

TEST_F(Unifont16FontTest, EmojiAndControlCharactersStayBlank)
{
    for (const char32_t ch : {U'😀', U'𠮷', U'\t', U'\x85'})
        EXPECT_EQ(GlyphBits(*glyphs_, ch), std::string(256, '0')) << static_cast<unsigned>(ch);
}

TEST_F(Unifont16FontTest, EveryGb2312CharacterIsDrawnFromHzk16AsBefore)
{
    std::optional<GlyphSource> hzk16Only = GlyphSource::open(NAMEART_HZK16);
    ASSERT_TRUE(hzk16Only);
    GbkEncoder& encoder = GbkEncoder::forThisThread();
    std::size_t characters = 0;
    for (unsigned hi = 0xA1; hi <= 0xF7; ++hi) {
        for (unsigned lo = 0xA1; lo <= 0xFE; ++lo) {
            const std::string utf8 =
                encoder.decode(std::string{static_cast<char>(hi), static_cast<char>(lo)});
            std::size_t pos = 0;
            const char32_t ch = nextCodePoint(utf8, pos);
            if (ch == kReplacementCharacter)
                continue;
            ++characters;
            ASSERT_EQ(glyphs_->ReadGlyph(ch), hzk16Only->ReadGlyph(ch)) << std::hex << hi << lo;
        }
    }
    EXPECT_GT(characters, 7400u);
}

TEST(Unifont16Pages, GbkNamePagesAreUnchangedByteForByte)
{
    const std::string payload = payloadOf(
        {{"1", "Ann", R"(http:\/\/i.test\/1.jpg)"}, {"2", "Bo", R"(http:\/\/i.test\/2.jpg)"}});
    for (const char* name : {"鹭岚", "欧阳娜娜", "Li 鹭"}) {
        GenerationSettings settings;
        settings.name = name;
        settings.fontPath = NAMEART_HZK16;
        const std::string before = generatePage(payload, settings).pageBytes;
        settings.fallbackFontPath = NAMEART_UNIFONT16;
        EXPECT_EQ(generatePage(payload, settings).pageBytes, before) << name;
    }
}

TEST(Unifont16Pages, MissingFallbackLeavesThoseCharactersBlankWithoutAnError)
{
    const std::string payload = payloadOf({{"1", "Ann", R"(http:\/\/i.test\/1.jpg)"}});
    GenerationSettings settings;
    settings.name = "張";
    settings.fontPath = NAMEART_HZK16;
    settings.fallbackFontPath = "/no/such/UNIFONT16";
    const GenerationResult missing = generatePage(payload, settings);
    ASSERT_EQ(missing.status, GenerationResult::Status::Written) << missing.message;
    EXPECT_EQ(missing.pageBytes.find("<img "), std::string::npos);
    settings.fallbackFontPath = NAMEART_UNIFONT16;
    EXPECT_NE(generatePage(payload, settings).pageBytes.find("<img "), std::string::npos);
}

} // namespace
