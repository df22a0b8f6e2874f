/*
 * Collects the printable characters of a text into a fontconfig character set and builds a pattern
 * for scalable outline sans-serif fonts covering them. For Han text, the pattern also asks for
 * Chinese. It then walks fontconfig's sorted list of fonts, keeping each font that covers a
 * character still missing, until nothing is missing. The unique_ptr aliases free each fontconfig
 * object on every return path. The result is empty when fontconfig cannot start, gives no list, or
 * the text has no character to draw.
 */
#include "generate/FontFinder.h"

#include "generate/GlyphDrawer.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

// Adapts a fontconfig destroy function to unique_ptr, so each object is freed by its own function.
template <typename T, void (*Free)(T*)> struct Deleter
{
    void operator()(T* p) const { Free(p); }
};
using Pattern = std::unique_ptr<FcPattern, Deleter<FcPattern, FcPatternDestroy>>;
using CharSet = std::unique_ptr<FcCharSet, Deleter<FcCharSet, FcCharSetDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Deleter<FcFontSet, FcFontSetDestroy>>;

// CJK Extension A and the Unified Ideographs, the compatibility ideographs, and the whole of
// planes 2 and 3.
bool isHan(char32_t ch)
{
    return (ch >= U'\u3400' && ch <= U'\u9FFF') || (ch >= U'\uF900' && ch <= U'\uFAFF') ||
           (ch >= 0x20000 && ch <= 0x3FFFF);
}

} // namespace

std::vector<FontFace> findFontsFor(std::u32string_view text)
{
    std::vector<FontFace> found;
    if (!FcInit())
        return found;
    CharSet wanted(FcCharSetCreate());
    bool han = false;
    for (const char32_t ch : text) {
        // Blanks and control characters need no glyph, so they do not steer the choice of fonts.
        if (isBlankCharacter(ch) || ch < U' ')
            continue;
        FcCharSetAddChar(wanted.get(), ch);
        han = han || isHan(ch);
    }
    Pattern pattern(FcPatternCreate());
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    // Han characters take their Chinese shapes: the same code point differs in Japanese fonts.
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    if (han)
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    // Fontconfig's configured substitutions and then its defaults are applied before sorting, as
    // matching requires.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    FontSet fonts(FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result));
    if (!fonts)
        return found;
    // Each font must draw some character that the fonts before it lack.
    CharSet missing(FcCharSetCopy(wanted.get()));
    // An empty text leaves missing at zero characters, so the loop never runs and nothing is
    // returned.
    for (int k = 0; k < fonts->nfont && FcCharSetCount(missing.get()) > 0; ++k) {
        FcPattern* font = fonts->fonts[k];
        FcChar8* file = nullptr;
        FcCharSet* chars = nullptr;
        FcBool outline = FcFalse;
        int index = 0;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch ||
            FcPatternGetBool(font, FC_OUTLINE, 0, &outline) != FcResultMatch || !outline)
            continue;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        if (FcCharSetIntersectCount(missing.get(), chars) == 0)
            continue;
        // The subtraction makes a new set, and reset frees the old one: missing {A, B, 鹭} less a
        // font holding A and B leaves {鹭}.
        missing.reset(FcCharSetSubtract(missing.get(), chars));
        // The file name belongs to the font set, so it is copied into the string before fonts is
        // destroyed.
        found.push_back({reinterpret_cast<const char*>(file), index});
    }
    return found;
}
