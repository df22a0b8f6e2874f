#include "generate/OutlineGlyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace {

constexpr char32_t kFullWidthOffset = U'\uFF01' - U'!';

bool isVisibleAscii(char32_t ch)
{
    return ch >= U'!' && ch <= U'~';
}

// Rows from the grid's top to the baseline: the em square divided as the font's ascender and
// descender divide the line (they bound its glyphs, so that its ideographs, which reach a little
// above and below the typographic em box, keep a margin on either side).
int baselineRow(FT_Face face, int dots)
{
    const double above = face->ascender;
    const double below = -face->descender;
    if (!(above > 0) || below < 0)
        return dots * 7 / 8;
    return static_cast<int>(std::lround(dots * above / (above + below)));
}

// The monochrome bitmap of a glyph rendered with the em square at pixels, or false when it
// cannot be rendered.
bool renderMono(FT_Face face, FT_UInt glyph, int pixels)
{
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0)
        return false;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) != 0)
        return false;
    return face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
}

} // namespace

struct OutlineGlyphs::Fonts
{
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;

    ~Fonts()
    {
        for (FT_Face face : faces)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }

    // The face and glyph that draw ch (its full-width form first), or a null face.
    std::pair<FT_Face, FT_UInt> glyphOf(char32_t ch) const
    {
        for (FT_Face face : faces) {
            if (isVisibleAscii(ch))
                if (const FT_UInt wide = FT_Get_Char_Index(face, ch + kFullWidthOffset))
                    return {face, wide};
            if (const FT_UInt glyph = FT_Get_Char_Index(face, ch))
                return {face, glyph};
        }
        return {nullptr, 0};
    }
};

std::optional<OutlineGlyphs> OutlineGlyphs::open(const std::vector<FontFace>& faces, int dots)
{
    auto fonts = std::make_unique<Fonts>();
    if (dots < 1 || FT_Init_FreeType(&fonts->library) != 0)
        return std::nullopt;
    std::vector<FontFace> opened;
    for (const FontFace& face : faces) {
        FT_Face loaded = nullptr;
        if (FT_New_Face(fonts->library, face.path.c_str(), face.index, &loaded) != 0)
            continue;
        if (!FT_IS_SCALABLE(loaded)) {
            FT_Done_Face(loaded);
            continue;
        }
        fonts->faces.push_back(loaded);
        opened.push_back(face);
    }
    if (fonts->faces.empty())
        return std::nullopt;
    return OutlineGlyphs(std::move(fonts), std::move(opened), dots);
}

OutlineGlyphs::OutlineGlyphs(std::unique_ptr<Fonts> fonts, std::vector<FontFace> opened, int dots)
    : fonts_(std::move(fonts)), opened_(std::move(opened)), dots_(dots)
{
}

OutlineGlyphs::OutlineGlyphs(OutlineGlyphs&&) noexcept = default;
OutlineGlyphs& OutlineGlyphs::operator=(OutlineGlyphs&&) noexcept = default;
OutlineGlyphs::~OutlineGlyphs() = default;

bool OutlineGlyphs::draws(char32_t ch)
{
    return fonts_->glyphOf(ch).first != nullptr;
}

std::string OutlineGlyphs::bits(char32_t ch)
{
    std::string bits(static_cast<std::size_t>(dots_) * dots_, '0');
    const auto [face, glyph] = fonts_->glyphOf(ch);
    if (!face)
        return bits;
    // A glyph larger than the grid is drawn at the largest size that fits.
    for (int pixels = dots_; pixels > 0; --pixels) {
        if (!renderMono(face, glyph, pixels))
            return bits;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const int width = static_cast<int>(bitmap.width);
        const int rows = static_cast<int>(bitmap.rows);
        if (width > dots_ || rows > dots_)
            continue;
        const int left = std::clamp(face->glyph->bitmap_left, 0, dots_ - width);
        const int top =
            std::clamp(baselineRow(face, dots_) - face->glyph->bitmap_top, 0, dots_ - rows);
        for (int y = 0; y < rows; ++y) {
            const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
            for (int x = 0; x < width; ++x)
                if (row[x / 8] & (0x80 >> (x % 8)))
                    bits[static_cast<std::size_t>((top + y) * dots_ + left + x)] = '1';
        }
        return bits;
    }
    return bits;
}
