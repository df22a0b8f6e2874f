// The generated page as written for WordPress's classic editor: only what its paragraph filter
// and its visual editor would break changes, byte for byte everything else stays.
#include "sites/ClassicEntry.h"

#include <gtest/gtest.h>

namespace {

// Each case gives a page and the exact text classicEntry must return, compared as std::string so
// that any changed byte fails. Several cases must pass through untouched: a drawn cell, a column
// already in a colgroup, text outside any table, and an empty page. The others each show one
// rewrite. In the tip case the double blank in "<table  border" survives, so attributes are left
// as written. In the line-height case a style ending in ";" gets "line-height:0" appended
// directly, and one ending without it gets ";line-height:0".
TEST(ClassicEntry, ChangesOnlyWhatTheFilterOrTheVisualEditorWouldBreak)
{
    // what only labels a failing case through the streamed message.
    const struct
    {
        const char* what;
        std::string page;
        std::string written;
    } cases[] = {
        {"a drawn cell stays as it is",
         "<table border='0'><tr><td width='30' style='padding:0'><a href='h'target='_blank' "
         "style='display:block'><img src='a'alt='x'/></a></td></tr></table>",
         "<table border='0'><tr><td width='30' style='padding:0'><a href='h'target='_blank' "
         "style='display:block'><img src='a'alt='x'/></a></td></tr></table>"},
        {"the tip in a row becomes a paragraph before its table",
         "<table  border='0' style='s'><tr>友情提示:鼠标<tr><td>x</td></tr></table>",
         "<p>友情提示:鼠标</p><table  border='0' style='s'><tr><tr><td>x</td></tr></table>"},
        {"the document tags go",
         "<html><head></head><body><table><tr><td>x</td></tr></table>"
         "</body></html>",
         "<table><tr><td>x</td></tr></table>"},
        {"a bare column goes into a column group",
         "<table><col span='16' style='width:6.25%'><tr><td>x</td></tr></table>",
         "<table><colgroup><col span='16' style='width:6.25%'></colgroup><tr><td>x</td></tr>"
         "</table>"},
        {"a column already in a group stays", "<table><colgroup><col span='2'></colgroup></table>",
         "<table><colgroup><col span='2'></colgroup></table>"},
        {"a clear cell's empty link holds a no-break space",
         "<td style='padding:0'><a style='display:block;aspect-ratio:30/30'></a></td>",
         "<td style='padding:0'><a style='display:block;aspect-ratio:30/30'>&nbsp;</a></td>"},
        {"an empty cell gets no line height, in its style or in one of its own",
         "<tr><td width='20' style='padding:0;border:0'></tr><tr><td width='20'></td></tr>"
         "<tr><td style=\"a:b;\"></tr>",
         "<tr><td width='20' style='padding:0;border:0;line-height:0'></tr><tr><td width='20' "
         "style='line-height:0'></td></tr><tr><td style=\"a:b;line-height:0\"></tr>"},
        {"text outside any table stays", "Tip, <b>bold</b> & more", "Tip, <b>bold</b> & more"},
        {"an empty page stays empty", "", ""},
    };
    // EXPECT_EQ does not stop the loop, so every case is checked even after one fails.
    for (const auto& c : cases)
        EXPECT_EQ(classicEntry(c.page), c.written) << c.what;
}

} // namespace
