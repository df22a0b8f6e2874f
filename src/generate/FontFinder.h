#pragma once

#include <string>
#include <string_view>
#include <vector>

// One face of an outline font file (a collection such as a .ttc holds several).
struct FontFace
{
    std::string path;
    int index = 0;

    bool operator==(const FontFace&) const = default;
};

// Asks fontconfig for the machine's outline fonts that draw a text: first the best font for
// the text as a whole (Chinese shapes for Han characters), then, for characters it lacks, the
// next fonts that have them. Fonts that add nothing the earlier ones lack are left out.
std::vector<FontFace> findFontsFor(std::u32string_view text);
