#include "generate/GlyphBits.h"

#include "generate/HexBits.h"

std::string GlyphBits(GlyphSource& glyphs, char32_t ch)
{
    return bytesToBits(glyphs.ReadGlyph(ch));
}
