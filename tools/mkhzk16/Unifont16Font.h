#pragma once

#include "generate/GlyphSource.h"

#include <string>
#include <unordered_map>

// The fallback font file: one 32-byte record for every code point U+0000..U+FFFF in order,
// each the code point's glyph in glyphs, blank where glyphs has none.
std::string buildUnifont16(const std::unordered_map<char32_t, Glyph>& glyphs);
