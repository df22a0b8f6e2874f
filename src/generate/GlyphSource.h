#pragma once

#include "generate/GlyphDrawer.h"
#include "generate/GlyphSlot.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

// A glyph as the font file holds it: 16 rows, top first, two bytes a row, the most
// significant bit the leftmost dot, a 1 bit a drawn dot.
using Glyph = std::array<std::uint8_t, kGlyphBytes>;

// One font file of 32-byte glyph records, held open while a name is drawn.
class GlyphFile
{
public:
    // nullopt when the file is missing, unreadable or empty.
    static std::optional<GlyphFile> open(const std::string& path);

    // The record of slot; blank when the file does not hold it in full.
    Glyph record(std::size_t slot);

private:
    GlyphFile(std::ifstream file, std::uintmax_t size);

    std::ifstream file_;
    std::uintmax_t size_;
};

// The HZK16 font file, opened once for a whole name, and the fallback font that draws what
// HZK16 cannot: the 16-dot glyphs.
class GlyphSource : public GlyphDrawer
{
public:
    // nullopt when HZK16 is missing, unreadable or empty: then no name can be drawn. A
    // fallback font that cannot be opened is left out: what only it draws stays blank.
    static std::optional<GlyphSource> open(const std::string& fontPath,
                                           const std::string& fallbackPath = {});

    // The 32 bytes of ch's own HZK16 slot; for a character without a slot, its glyph in the
    // fallback font. A character neither font draws gives a blank glyph.
    Glyph ReadGlyph(char32_t ch);

    bool hasFallback() const { return fallback_.has_value(); }

    std::size_t dots() const override { return 16; }
    std::string bits(char32_t ch) override;
    bool draws(char32_t ch) override;

private:
    GlyphSource(GlyphFile font, std::optional<GlyphFile> fallback);

    GlyphFile font_;
    std::optional<GlyphFile> fallback_;
};
