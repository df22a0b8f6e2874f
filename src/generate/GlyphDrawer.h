#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The glyph sizes a name can be drawn at: 16 from the dot-matrix font files, the larger ones
// from an outline font.
inline constexpr std::array<int, 3> kGlyphSizes = {16, 24, 32};
inline constexpr int kDefaultGlyphSize = 16;

inline bool isGlyphSize(int dots)
{
    for (const int size : kGlyphSizes)
        if (size == dots)
            return true;
    return false;
}

// A character that is blank in every font (a space of either width, a tab): never undrawn.
inline bool isBlankCharacter(char32_t ch)
{
    return ch == U' ' || ch == U'\t' || ch == U'\u3000' || ch == U'\u00A0';
}

// A glyph size as given on a command line ("16", "24", "32"); nullopt for anything else.
inline std::optional<int> parseGlyphSize(std::string_view text)
{
    for (const int size : kGlyphSizes)
        if (text == std::to_string(size))
            return size;
    return std::nullopt;
}

// What the name-art writer draws a character with: a square of dots x dots, row after row.
class GlyphDrawer
{
public:
    virtual ~GlyphDrawer() = default;

    // The dots of a row, and the rows of a character.
    virtual std::size_t dots() const = 0;
    // ch's glyph as dots() x dots() characters "0"/"1": rows top first, each row's dots left to
    // right; "1" a drawn dot. A character no font draws is all "0".
    virtual std::string bits(char32_t ch) = 0;
    // Whether some font of the drawer has a glyph for ch (a blank glyph, as a space's, counts).
    virtual bool draws(char32_t ch) = 0;
};
