// Pages in the fitted markup: the original page's tables, lines and attributes, with inline
// styles and column lines added, sized from the settings.
#include "generate/FittedGrid.h"
#include "generate/PageGenerator.h"

#include "PageLines.h"
#include "SyntheticFont.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// The page without what the fitted markup adds: column lines and style attributes.
std::string withoutFitting(const std::string& page)
{
    std::string lines;
    for (const std::string& line : splitLines(page))
        if (!line.starts_with("<col "))
            lines += std::regex_replace(line, std::regex(" style='[^']*'"), "") + "\r\n";
    return lines;
}

class FittedMarkupTest : public testing::Test
{
protected:
    FittedMarkupTest()
    {
        SyntheticFont font(SyntheticFont::kAh + 1);
        font.set(SyntheticFont::kAh, SyntheticFont::numbered(7));
        folder_.write("HZK16", font.bytes());
        settings_.fontPath = folder_.file("HZK16");
        settings_.mainHost = "h.test";
    }

    std::string page(const std::string& payload, PageMarkup markup)
    {
        GenerationSettings settings = settings_;
        settings.markup = markup;
        const GenerationResult result = generatePage(payload, settings);
        EXPECT_EQ(result.status, GenerationResult::Status::Written) << result.message;
        return result.pageBytes;
    }

    TemporaryFolder folder_;
    GenerationSettings settings_;
};

struct PageCase
{
    const char* what;
    PageMode mode;
    const char* name;
    const char* perRow;
    int friends;
};

const PageCase kPages[] = {
    {"two characters and blank rows", PageMode::NameArt, "啊啊", "10", 3},
    {"a character of one friend on every dot", PageMode::NameArt, "啊", "10", 1},
    {"a table of full rows and an open one", PageMode::FriendTable, "", "10", 25},
    {"a table whose rows never close", PageMode::FriendTable, "", "0", 7},
};

TEST_F(FittedMarkupTest, IsTheOriginalPageWithStylesAndColumnsAdded)
{
    for (const PageCase& c : kPages) {
        settings_.mode = c.mode;
        settings_.name = c.name;
        settings_.perRow = c.perRow;
        const std::string payload = payloadOf(friendsNumbered(c.friends)) + "                    ";
        const std::string original = page(payload, PageMarkup::Original);
        const std::string fitted = page(payload, PageMarkup::Fitted);
        EXPECT_NE(fitted, original) << c.what;
        // The fitted table's cells and avatars carry the cell size, as name art's do.
        const std::string expected =
            c.mode == PageMode::NameArt
                ? original
                : std::regex_replace(std::regex_replace(original, std::regex("'/></a>"),
                                                        "'width='30' height='30'/></a>"),
                                     std::regex("<td>"), "<td width='30' height='30'>");
        EXPECT_EQ(withoutFitting(fitted), expected) << c.what;
    }
}

struct SizeCase
{
    const char* what;
    PageMode mode;
    const char* width;
    const char* height;
    const char* perRow;
    int friends;
    std::vector<std::string> expected; // texts the page holds
};

TEST_F(FittedMarkupTest, GridIsSizedFromTheSettings)
{
    settings_.name = "啊";
    const SizeCase cases[] = {
        {"name art at the start-up size",
         PageMode::NameArt,
         "30",
         "30",
         "",
         3,
         {"max-width:480px;margin:0 auto'>\r\n<col span='16' style='width:6.25%'>\r\n",
          "aspect-ratio:30/30", "<td width='30' height='30' style='padding:0;border:0;"}},
        {"name art, sizes typed with a unit",
         PageMode::NameArt,
         "24px",
         "18.5",
         "",
         3,
         {"max-width:384px;", "aspect-ratio:24/18.5", "<td width='24px' height='18.5' style="}},
        {"a table ten to a row",
         PageMode::FriendTable,
         "30",
         "30",
         "10",
         25,
         {"max-width:300px;margin:0'>\r\n<col span='10' style='width:10%'>\r\n"}},
        {"a table three to a row",
         PageMode::FriendTable,
         "40",
         "30",
         "3",
         25,
         {"max-width:120px;", "<col span='3' style='width:33.3333%'>", "aspect-ratio:40/30"}},
        {"a row longer than the friends",
         PageMode::FriendTable,
         "30",
         "30",
         "40",
         25,
         {"max-width:750px;", "<col span='25' style='width:4%'>"}},
        {"rows that never close",
         PageMode::FriendTable,
         "30",
         "30",
         "0",
         20,
         {"max-width:600px;", "<col span='20' style='width:5%'>"}},
        {"a fractional row length",
         PageMode::FriendTable,
         "30",
         "30",
         "2.5",
         4,
         {"<col span='4' style='width:25%'>"}},
    };
    for (const SizeCase& c : cases) {
        settings_.mode = c.mode;
        settings_.width = c.width;
        settings_.height = c.height;
        settings_.perRow = c.perRow;
        const std::string fitted = page(payloadOf(friendsNumbered(c.friends)), PageMarkup::Fitted);
        for (const std::string& text : c.expected)
            EXPECT_NE(fitted.find(text), std::string::npos) << c.what << ": " << text;
    }
}

TEST_F(FittedMarkupTest, ClearCellsAndUnreadableRecordsKeepTheirPlace)
{
    settings_.name = "啊";
    const std::string art = page(payloadOf(friendsNumbered(3)), PageMarkup::Fitted);
    EXPECT_EQ(art.find("<a></a>"), std::string::npos);
    EXPECT_NE(art.find("\r\n<a style='display:block;aspect-ratio:30/30'></a>\r\n</td>"),
              std::string::npos);
    EXPECT_NE(art.find("<tr><td width='20' height='20' style='padding:0;border:0'></tr>"),
              std::string::npos);

    settings_.mode = PageMode::FriendTable;
    const std::string payload =
        payloadOf(friendsNumbered(1)) + R"({"id":9,"a":1})" + payloadOf({friendsNumbered(3)[2]});
    const std::vector<std::string> table = splitLines(page(payload, PageMarkup::Fitted));
    const auto empty =
        std::find(table.begin(), table.end(), "<a style='display:block;aspect-ratio:30/30'></a>");
    ASSERT_NE(empty, table.end());
    EXPECT_TRUE(empty[-1].starts_with("<td width='30' height='30' style="));
    EXPECT_EQ(empty[1], "</td>");
}

TEST_F(FittedMarkupTest, SizeThatCannotBeReadKeepsTheOriginalPage)
{
    const std::pair<const char*, const char*> sizes[] = {{"px", "30"}, {"30", "0"}, {"", ""}};
    for (const PageMode mode : {PageMode::NameArt, PageMode::FriendTable}) {
        settings_.mode = mode;
        for (const auto& [width, height] : sizes) {
            settings_.width = width;
            settings_.height = height;
            const std::string payload = payloadOf(friendsNumbered(3));
            EXPECT_EQ(page(payload, PageMarkup::Fitted), page(payload, PageMarkup::Original))
                << width << " x " << height;
        }
    }
}

TEST(CssNumberTest, AtMostFourDecimalsWithoutTrailingZeros)
{
    const std::pair<double, const char*> cases[] = {
        {30, "30"},     {6.25, "6.25"}, {100.0 / 3, "33.3333"},
        {18.5, "18.5"}, {480, "480"},   {0.00001, "0"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(cssNumber(value), text) << value;
}

} // namespace
