#include "generate/OutlineGlyphs.h"
#include "generate/FontFinder.h"
#include "generate/GlyphSource.h"

#include "TemporaryFolder.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

namespace {

constexpr char kUnifontOutline[] = "/usr/share/fonts/opentype/unifont/unifont.otf";

// Common characters of Chinese names and texts, with a few dense ones.
const std::u32string kCommon =
    U"的一是不了人我在有他这中大来上国个到说们为子和你地出道也时年得就那要下以生会自着去之过家学"
    U"对可里后小么心多天而能好都然没日于起还发成事只作当想看文无开手十用主行方又如前所本见经头面"
    U"王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾萧田董袁潘蒋蔡余杜叶程魏"
    U"鹭岚鑫森鹏燕凤龙";

// The first outline face fontconfig gives for Chinese text, or none.
std::optional<FontFace> chineseFace()
{
    const std::vector<FontFace> faces = findFontsFor(U"鹭岚");
    if (faces.empty())
        return std::nullopt;
    return faces.front();
}

// The same face drawn eight times larger, in grey and without hinting, then scaled down to
// dots x dots: a dot is lit where at least half of its square is covered. The em square is the
// grid, divided at the baseline as the font's ascender and descender divide its line. The canvas
// reaches a grid beyond each side, so that what would not fit stays countable.
class LargeDrawing
{
public:
    static constexpr int kScale = 8;

    LargeDrawing(const FontFace& face)
    {
        FT_Init_FreeType(&library_);
        if (FT_New_Face(library_, face.path.c_str(), face.index, &face_) != 0)
            face_ = nullptr;
    }
    ~LargeDrawing()
    {
        if (face_)
            FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    bool ok() const { return face_ != nullptr; }

    // Rows of 3 x dots dots; the grid is the middle square.
    std::vector<std::string> draw(char32_t ch, int dots) const
    {
        const int big = dots * kScale;
        const int side = 3 * big;
        std::vector<int> cover(static_cast<std::size_t>(side * side), 0);
        FT_UInt glyph = 0;
        if (ch >= U'!' && ch <= U'~')
            glyph = FT_Get_Char_Index(face_, ch + (U'\uFF01' - U'!'));
        if (!glyph)
            glyph = FT_Get_Char_Index(face_, ch);
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(big));
        if (glyph && FT_Load_Glyph(face_, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) == 0) {
            const FT_Bitmap& bitmap = face_->glyph->bitmap;
            const double ascent = face_->ascender;
            const double descent = -face_->descender;
            const int baseline =
                big + static_cast<int>(std::lround(dots * ascent / (ascent + descent)) * kScale);
            for (int y = 0; y < static_cast<int>(bitmap.rows); ++y)
                for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
                    const int row = baseline - face_->glyph->bitmap_top + y;
                    const int column = big + face_->glyph->bitmap_left + x;
                    if (row >= 0 && row < side && column >= 0 && column < side)
                        cover[static_cast<std::size_t>(row * side + column)] =
                            bitmap.buffer[y * bitmap.pitch + x];
                }
        }
        std::vector<std::string> rows(static_cast<std::size_t>(3 * dots),
                                      std::string(static_cast<std::size_t>(3 * dots), '0'));
        for (int r = 0; r < 3 * dots; ++r)
            for (int c = 0; c < 3 * dots; ++c) {
                int sum = 0;
                for (int y = 0; y < kScale; ++y)
                    for (int x = 0; x < kScale; ++x)
                        sum += cover[static_cast<std::size_t>((r * kScale + y) * side + c * kScale +
                                                              x)];
                if (sum * 2 >= 255 * kScale * kScale)
                    rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = '1';
            }
        return rows;
    }

    // The grid alone, as dots x dots characters.
    std::string grid(char32_t ch, int dots) const
    {
        const std::vector<std::string> rows = draw(ch, dots);
        std::string bits;
        for (int r = dots; r < 2 * dots; ++r)
            bits += rows[static_cast<std::size_t>(r)].substr(static_cast<std::size_t>(dots),
                                                             static_cast<std::size_t>(dots));
        return bits;
    }

    // Lit dots on the whole canvas, inside the grid or not.
    std::size_t litDots(char32_t ch, int dots) const
    {
        std::size_t lit = 0;
        for (const std::string& row : draw(ch, dots))
            lit += static_cast<std::size_t>(std::count(row.begin(), row.end(), '1'));
        return lit;
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

std::size_t lit(const std::string& bits)
{
    return static_cast<std::size_t>(std::count(bits.begin(), bits.end(), '1'));
}

std::string picture(const std::string& bits, std::size_t dots)
{
    std::string text;
    for (std::size_t k = 0; k < bits.size(); k += dots)
        text += bits.substr(k, dots) + "\n";
    std::replace(text.begin(), text.end(), '0', '.');
    std::replace(text.begin(), text.end(), '1', '#');
    return text;
}

struct Size
{
    int dots;
    const char* name;
};

class EachGlyphSize : public testing::TestWithParam<Size>
{
protected:
    void SetUp() override
    {
        if (dots() == kDefaultGlyphSize) {
            if (!std::filesystem::exists(kUnifontOutline))
                GTEST_SKIP() << kUnifontOutline << " is missing (fonts-unifont)";
            face_ = FontFace{kUnifontOutline, 0};
            std::optional<GlyphSource> source = GlyphSource::open(NAMEART_HZK16, NAMEART_UNIFONT16);
            ASSERT_TRUE(source);
            glyphs_ = std::make_unique<GlyphSource>(std::move(*source));
            return;
        }
        const std::optional<FontFace> face = chineseFace();
        if (!face)
            GTEST_SKIP() << "no Chinese outline font (fonts-wqy-microhei)";
        face_ = *face;
        std::optional<OutlineGlyphs> outline = OutlineGlyphs::open({*face}, dots());
        ASSERT_TRUE(outline);
        glyphs_ = std::make_unique<OutlineGlyphs>(std::move(*outline));
    }

    int dots() const { return GetParam().dots; }

    FontFace face_;
    std::unique_ptr<GlyphDrawer> glyphs_;
};

// Over the common characters at least 90 % of all dots, and at least 85 % of the dots the large
// drawing lights, agree with it. Hinting may move a whole character by a dot row (at 24 dots some
// ideographs' tops snap up a row), so one character alone need only agree in 60 % of its dots.
TEST_P(EachGlyphSize, AgreesWithTheSameFontDrawnLargeAndScaledDown)
{
    const LargeDrawing large(face_);
    ASSERT_TRUE(large.ok());
    ASSERT_EQ(glyphs_->dots(), static_cast<std::size_t>(dots()));
    std::size_t agree = 0, all = 0, litBoth = 0, litLarge = 0;
    double worst = 1;
    for (const char32_t ch : kCommon) {
        const std::string bits = glyphs_->bits(ch);
        const std::string reference = large.grid(ch, dots());
        ASSERT_EQ(bits.size(), reference.size());
        std::size_t same = 0;
        for (std::size_t k = 0; k < bits.size(); ++k) {
            same += bits[k] == reference[k];
            litBoth += bits[k] == '1' && reference[k] == '1';
        }
        agree += same;
        all += bits.size();
        litLarge += lit(reference);
        worst = std::min(worst, double(same) / double(bits.size()));
        EXPECT_GE(double(same) / double(bits.size()), 0.6)
            << "U+" << std::hex << unsigned(ch) << "\n"
            << picture(bits, glyphs_->dots()) << "\n"
            << picture(reference, glyphs_->dots());
    }
    const double share = double(agree) / double(all);
    const double litShare = double(litBoth) / double(litLarge);
    RecordProperty("agreement", std::to_string(share));
    RecordProperty("lit_agreement", std::to_string(litShare));
    std::cout << dots() << " dots: " << share * 100 << " % of dots agree, " << litShare * 100
              << " % of the lit ones, worst character " << worst * 100 << " %\n";
    EXPECT_GE(share, 0.9);
    EXPECT_GE(litShare, 0.85);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EachGlyphSize,
                         testing::Values(Size{16, "Sixteen"}, Size{24, "TwentyFour"},
                                         Size{32, "ThirtyTwo"}),
                         [](const auto& info) { return std::string(info.param.name); });

class OutlineSize : public testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        faces_ = findFontsFor(U"鹭岚Zoë7");
        if (faces_.empty())
            GTEST_SKIP() << "no Chinese outline font (fonts-wqy-microhei)";
        std::optional<OutlineGlyphs> glyphs = OutlineGlyphs::open(faces_, GetParam());
        ASSERT_TRUE(glyphs);
        glyphs_ = std::make_unique<OutlineGlyphs>(std::move(*glyphs));
    }

    std::vector<FontFace> faces_;
    std::unique_ptr<OutlineGlyphs> glyphs_;
};

// Every character of each kind is drawn, on its own grid of the size, and a letter is not a
// digit nor a Chinese character (so no glyph stands in for another).
TEST_P(OutlineSize, DrawsChineseLatinLettersDigitsAndAMix)
{
    const std::size_t dots = static_cast<std::size_t>(GetParam());
    ASSERT_EQ(glyphs_->dots(), dots);
    std::vector<std::string> seen;
    for (const std::u32string text : {U"鹭岚王", U"AZaz", U"0179", U"Li明2号ë"}) {
        for (const char32_t ch : text) {
            const std::string bits = glyphs_->bits(ch);
            ASSERT_EQ(bits.size(), dots * dots);
            EXPECT_TRUE(glyphs_->draws(ch)) << "U+" << std::hex << unsigned(ch);
            EXPECT_GE(lit(bits), dots) << "U+" << std::hex << unsigned(ch) << "\n"
                                       << picture(bits, dots);
            EXPECT_EQ(std::count(seen.begin(), seen.end(), bits), 0)
                << "U+" << std::hex << unsigned(ch);
            seen.push_back(bits);
        }
    }
    EXPECT_EQ(glyphs_->bits(U' '), std::string(dots * dots, '0'));
    EXPECT_EQ(glyphs_->bits(U'\u3000'), std::string(dots * dots, '0'));
}

// Characters that reach below the baseline or high above it keep all their dots: the large
// drawing's whole canvas, beyond the grid too, lights about as many.
TEST_P(OutlineSize, NothingIsCutOff)
{
    const LargeDrawing large(faces_.front());
    ASSERT_TRUE(large.ok());
    for (const char32_t ch : std::u32string(U"gjpqyÅÉ（）【】_")) {
        const std::size_t ours = lit(glyphs_->bits(ch));
        const std::size_t theirs = large.litDots(ch, GetParam());
        EXPECT_GE(double(ours), 0.8 * double(theirs)) << "U+" << std::hex << unsigned(ch);
    }
}

// A character that none of the fonts has is blank and said to be undrawn; a font that cannot
// be read is left out, and without any the glyphs cannot be opened.
TEST_P(OutlineSize, CharactersNoFontHasAreBlank)
{
    const std::size_t dots = static_cast<std::size_t>(GetParam());
    for (const char32_t ch : {U'\U0002FFFD', U'\U000E0080'}) {
        EXPECT_FALSE(glyphs_->draws(ch));
        EXPECT_EQ(glyphs_->bits(ch), std::string(dots * dots, '0'));
    }
    TemporaryFolder folder;
    const std::string notAFont = folder.write("font.ttf", "not a font");
    std::vector<FontFace> faces = {{notAFont, 0}, {folder.file("absent.ttf"), 0}};
    EXPECT_FALSE(OutlineGlyphs::open(faces, GetParam()));
    faces.push_back(faces_.front());
    std::optional<OutlineGlyphs> some = OutlineGlyphs::open(faces, GetParam());
    ASSERT_TRUE(some);
    EXPECT_EQ(some->faces(), std::vector<FontFace>{faces_.front()});
    EXPECT_EQ(some->bits(U'鹭'), glyphs_->bits(U'鹭'));
}

INSTANTIATE_TEST_SUITE_P(Sizes, OutlineSize, testing::Values(24, 32),
                         [](const auto& info) { return std::to_string(info.param); });

// The fonts found draw every character of the text they were asked for, each font adding some;
// a text of characters no font has finds none.
TEST(FontFinder, FindsFontsThatDrawTheWholeText)
{
    const std::u32string text = U"鹭岚Zoë Ωλ7";
    const std::vector<FontFace> faces = findFontsFor(text);
    if (faces.empty())
        GTEST_SKIP() << "no outline font";
    std::optional<OutlineGlyphs> glyphs = OutlineGlyphs::open(faces, 24);
    ASSERT_TRUE(glyphs);
    EXPECT_EQ(glyphs->faces(), faces);
    for (const char32_t ch : text)
        EXPECT_TRUE(glyphs->draws(ch) || ch == U' ') << "U+" << std::hex << unsigned(ch);
    for (std::size_t k = 0; k < faces.size(); ++k)
        for (std::size_t j = k + 1; j < faces.size(); ++j)
            EXPECT_FALSE(faces[k] == faces[j]);
    EXPECT_TRUE(findFontsFor(U"\U0002FFFD\U000E0080").empty());
    EXPECT_TRUE(findFontsFor(U"").empty());
}

} // namespace
