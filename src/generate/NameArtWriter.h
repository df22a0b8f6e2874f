#pragma once

#include "friends/FriendExtraction.h"
#include "friends/FriendRecord.h"
#include "generate/FittedGrid.h"
#include "generate/GenerationSettings.h"
#include "generate/GlyphDrawer.h"
#include "generate/PageText.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The name-art page: every character of the name as a table of N rows of N cells, one per
// dot of its glyph (N the glyph size, 16 by default). A drawn dot's cell shows a friend's
// avatar linked to the friend's profile with the name in its alternative text; a clear dot's
// cell stays empty. Blank rows follow every character, as many more at a larger glyph size as
// keep the gap in proportion to the character (the count given is for 16 dots).
class NameArtWriter
{
public:
    // The friends drawn with: the first this many complete records of the page.
    static constexpr std::size_t kCapacity = 1000;
    // Blank rows after a character are capped, so that a mistyped count cannot fill the disk.
    static constexpr double kMostBlankRows = 10000;

    static std::vector<FriendRecord> friendsToDraw(const std::vector<RecognisedRecord>& records);

    NameArtWriter(PageText& page, const GenerationSettings& settings,
                  const std::vector<FriendRecord>& friends);

    // Draws with glyphs, whose size is settings' glyph size.
    void write(GlyphDrawer& glyphs);

    // After write: how many different friends the drawn cells show, and how many cells are drawn.
    std::size_t friendsShown() const { return shownCount_; }
    std::size_t drawnDots() const { return drawnDots_; }

private:
    // A friend's two lines of a drawn cell, escaped and joined once for all their cells.
    struct FriendLines
    {
        std::string link;
        std::string image;
    };

    FriendLines linesOf(const FriendRecord& record) const;
    void writeCharacter(const std::string& bits, std::size_t dots);
    void writeCell(bool drawn);
    void writeBlankRows();
    void openTable(std::string_view table);

    PageText& page_;
    const GenerationSettings& settings_;
    // Set when the page is fitted to its column.
    std::optional<FittedGrid> fitted_;
    std::string cellLine_;
    std::string emptyLink_;
    std::string blankRow_;
    std::vector<FriendLines> friends_;
    // Moves on by one with every cell, drawn or clear (with everyFriend, every drawn cell),
    // over all characters of the name.
    std::size_t cursor_ = 0;
    std::vector<bool> shown_;
    std::size_t shownCount_ = 0;
    std::size_t drawnDots_ = 0;
};
