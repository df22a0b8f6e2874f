/*
 * Turns a friend-list payload into the exact bytes of a page, or into a result that says why
 * nothing was written. generatePage checks the payload's length, extracts its records and hands
 * them to generatePageFromRecords. That function refuses a list without one complete record, then
 * picks name art or the friend table by settings.mode. Name art opens a glyph drawer for the
 * page's glyph size and lets NameArtWriter place friends on the name's dots. It then fills in the
 * counts, the name's undrawn characters and, where friends were left out, a larger size that would
 * hold them all.
 */
#include "generate/PageGenerator.h"

#include "friends/FriendExtraction.h"
#include "friends/Utf8.h"
#include "generate/FontFinder.h"
#include "generate/FriendTableWriter.h"
#include "generate/GlyphSource.h"
#include "generate/NameArtWriter.h"
#include "generate/OutlineGlyphs.h"
#include "generate/PageText.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Only status and message are set; pageBytes and every count keep their empty or zero defaults.
GenerationResult notWritten(GenerationResult::Status status, std::string message)
{
    GenerationResult result;
    result.status = status;
    result.message = std::move(message);
    return result;
}

// Incomplete records are read but never counted as friends, here or in the no-friends check.
int completeRecords(const std::vector<RecognisedRecord>& records)
{
    return static_cast<int>(std::count_if(records.begin(), records.end(),
                                          [](const RecognisedRecord& r) { return r.complete; }));
}

// status keeps its default, Written; friends is whatever the caller passes: friends drawn with for
// name art, cells written for the table.
GenerationResult written(const PageText& page, std::size_t friends)
{
    GenerationResult result;
    result.pageBytes = page.bytes();
    result.friends = static_cast<int>(friends);
    return result;
}

// The loop ends only because nextCodePoint moves pos past each character it reads.
std::u32string codePointsOf(std::string_view text)
{
    std::u32string points;
    for (std::size_t pos = 0; pos < text.size();)
        points.push_back(nextCodePoint(text, pos));
    return points;
}

// The glyphs of a size: the dot-matrix fonts at 16, outline fonts above.
std::unique_ptr<GlyphDrawer> openGlyphs(const GenerationSettings& settings, int size)
{
    // Either branch yields null when its fonts cannot be opened; callers turn that into
    // glyphsMissing's result.
    if (size == kDefaultGlyphSize) {
        std::optional<GlyphSource> glyphs =
            GlyphSource::open(settings.fontPath, settings.fallbackFontPath);
        return glyphs ? std::make_unique<GlyphSource>(std::move(*glyphs)) : nullptr;
    }
    // An explicit glyphFontPath is used alone, as face 0; otherwise fonts are looked up for the
    // name's own code points.
    const std::vector<FontFace> faces = settings.glyphFontPath.empty()
                                            ? findFontsFor(codePointsOf(settings.name))
                                            : std::vector<FontFace>{{settings.glyphFontPath, 0}};
    std::optional<OutlineGlyphs> glyphs = OutlineGlyphs::open(faces, size);
    return glyphs ? std::make_unique<OutlineGlyphs>(std::move(*glyphs)) : nullptr;
}

GenerationResult glyphsMissing(const GenerationSettings& settings)
{
    // The message names the file that failed: fontPath at the default size, else the glyph font
    // path, or "fontconfig" when fonts were searched for.
    if (settings.glyphSize == kDefaultGlyphSize)
        return notWritten(GenerationResult::Status::FontMissing,
                          "字库文件缺失、无法读取或为空 (font file missing, unreadable or "
                          "empty): " +
                              settings.fontPath);
    return notWritten(
        GenerationResult::Status::GlyphFontMissing,
        "没有可以画出名字的字体 (no outline font for the name): " +
            (settings.glyphFontPath.empty() ? std::string("fontconfig") : settings.glyphFontPath));
}

std::string undrawnCharacters(GlyphDrawer& glyphs, std::u32string_view name)
{
    std::u32string undrawn;
    // Blanks, control characters below space and repeats are skipped, so each undrawn character
    // appears once, in first-seen order: for "aab" with b undrawn, the text is "b".
    for (const char32_t ch : name)
        if (!isBlankCharacter(ch) && ch >= U' ' && undrawn.find(ch) == std::u32string::npos &&
            !glyphs.draws(ch))
            undrawn.push_back(ch);
    std::string text;
    for (const char32_t ch : undrawn)
        appendUtf8(text, ch);
    return text;
}

// The smallest glyph size above the page's whose drawn dots number at least friends.
int sizeHolding(const GenerationSettings& settings, std::u32string_view name, std::size_t friends)
{
    // Sizes are tried in kGlyphSizes' order and only those above the page's own; a size whose
    // fonts fail to open is skipped, and 0 means no size qualified.
    for (const int size : kGlyphSizes) {
        if (size <= settings.glyphSize)
            continue;
        const std::unique_ptr<GlyphDrawer> glyphs = openGlyphs(settings, size);
        if (!glyphs)
            continue;
        std::size_t dots = 0;
        for (const char32_t ch : name) {
            const std::string bits = glyphs->bits(ch);
            // Dots are the '1's of each glyph's bit string, a repeated character counted each
            // time: 280 dots for 300 friends moves on, 350 returns that size.
            dots += static_cast<std::size_t>(std::count(bits.begin(), bits.end(), '1'));
        }
        if (dots >= friends)
            return size;
    }
    return 0;
}

GenerationResult nameArtPage(const std::vector<RecognisedRecord>& records,
                             const GenerationSettings& settings)
{
    // Glyphs are opened before anything is written, so a missing font leaves no partial page.
    const std::unique_ptr<GlyphDrawer> glyphs = openGlyphs(settings, settings.glyphSize);
    if (!glyphs)
        return glyphsMissing(settings);
    const std::vector<FriendRecord> friends = NameArtWriter::friendsToDraw(records);
    PageText page;
    NameArtWriter writer(page, settings, friends);
    writer.write(*glyphs);
    // friends is the size of the list chosen for drawing, while friendsShown is what the writer
    // actually placed.
    GenerationResult result = written(page, friends.size());
    result.friendsShown = static_cast<int>(writer.friendsShown());
    result.friendsRead = completeRecords(records);
    const std::u32string name = codePointsOf(settings.name);
    result.undrawn = undrawnCharacters(*glyphs, name);
    // sizeHolding opens fonts at every larger size, so it is asked only when every friend is
    // wanted and some were left out.
    if (settings.everyFriend && result.friendsShown < result.friendsRead)
        result.sizeHoldingAll =
            sizeHolding(settings, name, static_cast<std::size_t>(result.friendsRead));
    return result;
}

GenerationResult friendTablePage(const std::vector<RecognisedRecord>& records,
                                 const GenerationSettings& settings)
{
    PageText page;
    // The table sets both counts to the complete records read.
    const std::size_t cells = writeFriendTable(page, records, settings);
    GenerationResult result = written(page, cells);
    result.friendsShown = result.friendsRead = completeRecords(records);
    return result;
}

} // namespace

GenerationResult generatePage(std::string_view sPageData, const GenerationSettings& settings)
{
    // The length check comes before extraction, so a short payload is never parsed.
    if (!payloadLongEnough(sPageData))
        return notWritten(GenerationResult::Status::PayloadTooShort,
                          "好友列表数据不足 20 个字符，未生成页面 (friend-list payload shorter "
                          "than 20 characters: nothing written)");
    return generatePageFromRecords(extractRecords(sPageData), settings);
}

// A page without a single friend would be art of empty cells linking nowhere.
GenerationResult generatePageFromRecords(const std::vector<RecognisedRecord>& records,
                                         const GenerationSettings& settings)
{
    // Checked before the mode is chosen, so neither writer ever runs on a list of only incomplete
    // records.
    if (std::none_of(records.begin(), records.end(),
                     [](const RecognisedRecord& recognised) { return recognised.complete; }))
        return notWritten(GenerationResult::Status::NoFriends,
                          "好友列表中没有好友记录，未生成页面 (no friend record in the friend "
                          "list: nothing written)");
    if (settings.mode == PageMode::NameArt)
        return nameArtPage(records, settings);
    return friendTablePage(records, settings);
}
