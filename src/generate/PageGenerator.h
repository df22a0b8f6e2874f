#pragma once

#include "friends/FriendExtraction.h"
#include "generate/GenerationSettings.h"

#include <string>
#include <string_view>
#include <vector>

struct GenerationResult
{
    enum class Status
    {
        Written,         // pageBytes holds the page
        PayloadTooShort, // under 20 characters: no friend list, nothing to write
        NoFriends,       // long enough, but not one friend record in it: nothing to write
        FontMissing,     // name-art mode without a usable font file: nothing written
        GlyphFontMissing // 24 or 32 dots without an outline font that draws the name
    };

    Status status = Status::Written;
    std::string pageBytes; // the page file's exact bytes (GBK, CR LF) when Written
    std::string message;   // why nothing was written, in one line, otherwise
    int friends = 0;       // name art: friends drawn with (at most 1000); table: cells written
    // How many different friends the page shows, out of the complete records read.
    int friendsShown = 0;
    int friendsRead = 0;
    // When the friends go on drawn dots only and some are left out: the smallest glyph size
    // whose dots hold them all, 0 when none does.
    int sizeHoldingAll = 0;
    // The characters of the name that no font draws, each once (UTF-8); they are blank.
    std::string undrawn;
};

// The page for the friend-list payload sPageData (UTF-8), in the mode of settings.
GenerationResult generatePage(std::string_view sPageData, const GenerationSettings& settings);

// The page for records already read from a payload long enough to hold a friend list, for a
// caller that wants the records itself first (to say how many friends were found).
GenerationResult generatePageFromRecords(const std::vector<RecognisedRecord>& records,
                                         const GenerationSettings& settings);
