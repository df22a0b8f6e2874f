#pragma once

#include "base/UiText.h"
#include "generate/GlyphDrawer.h"
#include "generate/PageMarkup.h"

#include <string>

// The main host of the real site: the profile links of a page point there unless the tool is
// pointed at another site.
inline constexpr const char* kDefaultMainHost = "www.renren.com";

enum class PageMode
{
    NameArt,
    FriendTable
};

// The page's own fixed texts: the tip above the art and what each avatar's tip text begins
// with. Chinese unless the page is made in the interface's language.
struct PageTexts
{
    std::string tip = NAMEART_TEXT_NOOP(
        "PageTexts", "友情提示:鼠标移动到头像上可以出现他的名字,点击头像可以去他的主页");
    std::string namePrefix = NAMEART_TEXT_NOOP("PageTexts", "姓名: ");

    // The same in the interface's language.
    static PageTexts translated()
    {
        const PageTexts source;
        return {uiText("PageTexts", source.tip.c_str()),
                uiText("PageTexts", source.namePrefix.c_str())};
    }
};

// What a page is generated from besides the payload: the settings boxes' texts as the window
// reads them when a page is written (their start-up values here), the host of the profile
// links and the font file.
struct GenerationSettings
{
    PageMode mode = PageMode::NameArt;
    std::string name = "鹭岚";   // the characters drawn in name-art mode
    std::string width = "30";    // cell and image width, written as typed
    std::string height = "30";   // cell and image height, written as typed
    std::string blankRows = "4"; // its leading number: blank rows after each character
    std::string perRow = "10";   // its leading number: friends per row of the friend table
    std::string mainHost = kDefaultMainHost; // host[:port] of the profile links
    std::string fontPath;                    // the HZK16 font file (name-art mode only)
    std::string fallbackFontPath;            // draws what HZK16 cannot; none when empty or missing
    // Dots a side of each character: 16 from HZK16 (and fallbackFontPath), 24 or 32 from an
    // outline font, glyphFontPath or else the machine's fonts for the name (fontconfig).
    int glyphSize = kDefaultGlyphSize;
    std::string glyphFontPath;
    // Name art: the friend cursor moves on drawn dots only, so no friend repeats before every
    // friend has appeared. Off, it moves on every cell, drawn or clear.
    bool everyFriend = false;
    // The site's choice of markup: the original tables, or tables fitted to any theme.
    PageMarkup markup = PageMarkup::Original;
    PageTexts texts;
};
