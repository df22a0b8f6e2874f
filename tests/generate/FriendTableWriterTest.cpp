#include "generate/PageGenerator.h"

#include "PageLines.h"
#include "PageWriterTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const std::string kOpening = "<html><head></head><body>";
const std::string kTable = "<table border='0' cellspacing='0' cellpadding='0'>";

std::string linkLine(int k)
{
    return "<a href='http://h.test/profile.do?id=" + std::to_string(k) +
           "'target=_blank><img src='http://i.test/" + std::to_string(k) + ".jpg'alt='" +
           kNameLabelGbk + "F" + std::to_string(k) + "'/></a>";
}

class FriendTableWriterTest : public PageWriterTest
{
protected:
    FriendTableWriterTest()
    {
        settings_.mode = PageMode::FriendTable;
        settings_.mainHost = "h.test";
        settings_.fontPath = "/no/font/needed/for/tables";
    }
};

TEST_F(FriendTableWriterTest, TwentyFiveFriendsTenToARowGiveThisWholeFile)
{
    settings_.perRow = "10";
    std::vector<std::string> expected = {kOpening, kTable};
    for (int k = 1; k <= 25; ++k) {
        if (k % 10 == 1)
            expected.push_back("<tr>");
        expected.insert(expected.end(), {"<td>", linkLine(k), "</td>"});
        if (k % 10 == 0)
            expected.push_back("</tr>");
    }
    // The third row, of five, is left open: "</table>" follows its last cell.
    expected.insert(expected.end(), {"</table>", "</body></html>"});
    const GenerationResult result = generate(payloadOf(friendsNumbered(25)));
    EXPECT_EQ(result.pageBytes, joinLines(expected));
    EXPECT_EQ(result.friends, 25);
}

TEST_F(FriendTableWriterTest, RowLengthDecidesWhereRowsOpenAndClose)
{
    struct Case
    {
        std::string perRow;
        int friends;
        long opened;
        long closed;
    };
    const Case cases[] = {
        {"1", 3, 3, 3},   // every friend a row of its own
        {"5", 3, 1, 0},   // more than there are friends: one open row
        {"3", 3, 1, 1},   // exactly full
        {"0", 25, 1, 0},  // never closes: one row for all
        {"", 25, 1, 0},   // reads as 0
        {"4x", 9, 3, 2},  // the leading number
        {"2.5", 6, 1, 0}, // no column is 2.5
    };
    for (const Case& c : cases) {
        settings_.perRow = c.perRow;
        const std::vector<std::string> page = lines(payloadOf(friendsNumbered(c.friends)));
        EXPECT_EQ(std::count(page.begin(), page.end(), "<tr>"), c.opened) << c.perRow;
        EXPECT_EQ(std::count(page.begin(), page.end(), "</tr>"), c.closed) << c.perRow;
        EXPECT_EQ(std::count(page.begin(), page.end(), "<td>"), c.friends) << c.perRow;
        EXPECT_EQ(page[page.size() - 2], "</table>");
    }
}

// A friend list without friends used to become a bare table: no page now.
TEST_F(FriendTableWriterTest, PayloadWithoutRecordsGivesNoTable)
{
    const GenerationResult result = generatePage("<div>twenty characters or more</div>", settings_);
    EXPECT_EQ(result.status, GenerationResult::Status::NoFriends);
    EXPECT_TRUE(result.pageBytes.empty());
}

TEST_F(FriendTableWriterTest, RecordTooShortToReadGivesAnEmptyCellThatStillCounts)
{
    settings_.perRow = "2";
    const std::string payload =
        payloadOf(friendsNumbered(1)) + R"({"id":9,"a":1})" + payloadOf({friendsNumbered(3)[2]});
    const GenerationResult result = generate(payload);
    EXPECT_EQ(result.pageBytes, joinLines({kOpening, kTable, "<tr>", "<td>", linkLine(1), "</td>",
                                           "<td>", "</td>", "</tr>", "<tr>", "<td>", linkLine(3),
                                           "</td>", "</table>", "</body></html>"}));
    EXPECT_EQ(result.friends, 3);
}

TEST_F(FriendTableWriterTest, FriendDataIsEscapedAndKeepsWhatGbkLacks)
{
    const std::vector<std::string> page =
        lines(payloadOf({{"7", R"(<script>x</script>\ud83d\ude00)", R"(a.jpg' onerror='x)"}}));
    EXPECT_EQ(page[4], "<a href='http://h.test/profile.do?id=7'target=_blank><img src='a.jpg&#39; "
                       "onerror=&#39;x'alt='" +
                           kNameLabelGbk + "&lt;script&gt;x&lt;/script&gt;&#x1F600;'/></a>");
}

// A record's own link is written in place of the profile page of its id, escaped like every
// other value.
TEST_F(FriendTableWriterTest, RecordsOwnLinkIsEscaped)
{
    RecognisedRecord member{true, {"7", "A", "a.jpg", "http://club.test/?author=7&x='y'"}};
    const GenerationResult result = generatePageFromRecords({member}, settings_);
    EXPECT_EQ(splitLines(result.pageBytes)[4],
              "<a href='http://club.test/?author=7&amp;x=&#39;y&#39;'target=_blank><img "
              "src='a.jpg'alt='" +
                  kNameLabelGbk + "A'/></a>");
}

// Only http and https addresses become links, whatever a site's record holds: any other
// scheme, in any case or behind a blank, leaves the avatar without an address.
TEST_F(FriendTableWriterTest, OnlyWebAddressesBecomeLinks)
{
    const struct
    {
        const char* link;
        const char* href;
    } cases[] = {
        {"http://club.test/?author=7", "http://club.test/?author=7"},
        {"HTTPS://club.test/7", "HTTPS://club.test/7"},
        {"javascript:alert(1)", ""},
        {"JavaScript:alert(1)", ""},
        {" javascript:alert(1)", ""},
        {"java\tscript:alert(1)", ""},
        {"data:text/html,<script>x</script>", ""},
        {"vbscript:x", ""},
        {"//club.test/7", ""},
        {"httpx://club.test/7", ""},
    };
    for (const auto& c : cases) {
        RecognisedRecord member{true, {"7", "A", "a.jpg", c.link}};
        const GenerationResult result = generatePageFromRecords({member}, settings_);
        EXPECT_EQ(splitLines(result.pageBytes)[4], std::string("<a href='") + c.href +
                                                       "'target=_blank><img src='a.jpg'alt='" +
                                                       kNameLabelGbk + "A'/></a>")
            << c.link;
    }
}

} // namespace

namespace {

TEST_F(FriendTableWriterTest, TheAvatarsTipBeginsWithTheSettingsNamePrefix)
{
    settings_.texts.namePrefix = "Name: ";
    RecognisedRecord member{true, {"7", "A", "a.jpg", "http://club.test/7"}};
    EXPECT_EQ(splitLines(generatePageFromRecords({member}, settings_).pageBytes)[4],
              "<a href='http://club.test/7'target=_blank><img src='a.jpg'alt='Name: A'/></a>");
}

} // namespace
