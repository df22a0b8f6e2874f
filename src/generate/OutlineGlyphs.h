#pragma once

#include "generate/FontFinder.h"
#include "generate/GlyphDrawer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Characters drawn from outline fonts through FreeType, one bit a dot with monochrome hinting:
// the font's em square is the grid of dots x dots, so that the baseline and the side bearings
// stay where the font puts them. A glyph that would reach beyond the grid (an accent above, a
// descender below) is moved in, and one larger than the grid is drawn smaller: nothing is cut
// off. Visible ASCII characters are drawn as their full-width forms where the font has them,
// as the dot-matrix font draws them.
class OutlineGlyphs : public GlyphDrawer
{
public:
    // The faces in order of preference: a character is drawn by the first that has it. nullopt
    // when none of them can be opened.
    static std::optional<OutlineGlyphs> open(const std::vector<FontFace>& faces, int dots);

    OutlineGlyphs(OutlineGlyphs&&) noexcept;
    OutlineGlyphs& operator=(OutlineGlyphs&&) noexcept;
    ~OutlineGlyphs() override;

    std::size_t dots() const override { return static_cast<std::size_t>(dots_); }
    std::string bits(char32_t ch) override;
    bool draws(char32_t ch) override;

    // The faces that could be opened, in order.
    const std::vector<FontFace>& faces() const { return opened_; }

private:
    struct Fonts;

    OutlineGlyphs(std::unique_ptr<Fonts> fonts, std::vector<FontFace> opened, int dots);

    std::unique_ptr<Fonts> fonts_;
    std::vector<FontFace> opened_;
    int dots_;
};
