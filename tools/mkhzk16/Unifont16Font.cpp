#include "Unifont16Font.h"

std::string buildUnifont16(const std::unordered_map<char32_t, Glyph>& glyphs)
{
    std::string font(kFallbackSlots * kGlyphBytes, '\0');
    for (const auto& [ch, glyph] : glyphs) {
        if (ch < kFallbackSlots)
            font.replace(ch * kGlyphBytes, kGlyphBytes, reinterpret_cast<const char*>(glyph.data()),
                         kGlyphBytes);
    }
    return font;
}
