#include "generate/NameArtWriter.h"
#include "generate/PageGenerator.h"

#include "PageLines.h"
#include "PageWriterTest.h"
#include "SyntheticFont.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const std::string kFirstTable = "<table border='0' cellspacing='0' cellpadding='0' align='center'>";
const std::string kNextTable = "<table  border='0' cellspacing='0' cellpadding='0' align='center'>";
const std::string kBlankRow = "<tr><td width='20' height='20'></tr>";

// 啊 in the test font: a few dots, in the first and the last row among them.
const Glyph kAhGlyph = SyntheticFont::picture({
    "#..............#",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "......####......",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    ".......#........",
});

const Glyph kFullGlyph = SyntheticFont::picture({
    "################",
    "################",
    "################",
    "################",
    "################",
    "################",
    "################",
    "################",
    "################",
    "################",
    "################",
    "################",
    "################",
    "################",
    "################",
    "################",
});

bool drawn(const Glyph& glyph, std::size_t dot)
{
    return (glyph[dot / 8] & (0x80 >> (dot % 8))) != 0;
}

const std::vector<PayloadFriend> kThreeFriends = {
    {"1", "Ann", R"(http:\/\/i.test\/1.jpg)"},
    {"2", R"(\u5f20\u4e09)", R"(http:\/\/i.test\/2.jpg)"},
    {"3", "Cat", R"(http:\/\/i.test\/3.jpg)"},
};

class NameArtWriterTest : public PageWriterTest
{
protected:
    NameArtWriterTest()
    {
        settings_.mainHost = "h.test";
        settings_.name = "啊";
        settings_.fontPath = folder_.file("HZK16");
        useGlyph(kAhGlyph);
    }

    void useGlyph(const Glyph& glyph)
    {
        SyntheticFont font(SyntheticFont::kAh + 1);
        font.set(SyntheticFont::kAh, glyph);
        folder_.write("HZK16", font.bytes());
    }

    // The ids of the friends linked from the drawn cells, in page order.
    std::vector<std::string> linkedIds(const std::string& payload)
    {
        const std::string prefix = "<a href='http://" + settings_.mainHost + "/profile.do?id=";
        std::vector<std::string> ids;
        for (const std::string& line : lines(payload)) {
            if (line.starts_with(prefix))
                ids.push_back(
                    line.substr(prefix.size(), line.find('\'', prefix.size()) - prefix.size()));
        }
        return ids;
    }

    TemporaryFolder folder_;
};

TEST_F(NameArtWriterTest, OneCharacterGivesThisWholeFile)
{
    settings_.width = "30";
    settings_.height = "20";
    settings_.blankRows = "2";
    const std::string cell = "<td width='30' height='20'>";
    const std::vector<std::vector<std::string>> friendLines = {
        {"<a href='http://h.test/profile.do?id=1'target='_blank'>",
         "<img src='http://i.test/1.jpg'alt='" + kNameLabelGbk + "Ann'width='30' height='20'/>"},
        {"<a href='http://h.test/profile.do?id=2'target='_blank'>",
         "<img src='http://i.test/2.jpg'alt='" + kNameLabelGbk +
             "\xd5\xc5\xc8\xfd'width='30' height='20'/>"},
        {"<a href='http://h.test/profile.do?id=3'target='_blank'>",
         "<img src='http://i.test/3.jpg'alt='" + kNameLabelGbk + "Cat'width='30' height='20'/>"},
    };
    std::vector<std::string> expected = {kFirstTable, "<tr>", kTipGbk};
    for (std::size_t row = 0; row < 16; ++row) {
        expected.push_back("<tr>");
        for (std::size_t column = 0; column < 16; ++column) {
            const std::size_t dot = row * 16 + column;
            if (drawn(kAhGlyph, dot)) {
                const std::vector<std::string>& f = friendLines[dot % 3];
                expected.insert(expected.end(), {cell, f[0], f[1], "</a>", "</td>"});
            } else {
                expected.insert(expected.end(), {cell, "<a></a>", "</td>"});
            }
        }
        expected.push_back("</tr>");
    }
    expected.insert(expected.end(), {"</table>", kNextTable, kBlankRow, kBlankRow, "</table>"});

    const GenerationResult result = generate(payloadOf(kThreeFriends));
    EXPECT_EQ(result.pageBytes, joinLines(expected));
    EXPECT_EQ(result.friends, 3);
}

TEST_F(NameArtWriterTest, EmptyNameGivesExactlyFourLines)
{
    settings_.name = "";
    EXPECT_EQ(generate(payloadOf(kThreeFriends)).pageBytes,
              joinLines({kFirstTable, "<tr>", kTipGbk, "</table>"}));
}

TEST_F(NameArtWriterTest, FriendCursorRunsOnOverEveryCellOfEveryCharacter)
{
    // Drawn dots at page positions 0, 15, 118..121, 247, then 256, 271, 374..377, 503;
    // position p shows friend p mod 3 + 1.
    settings_.name = "啊啊";
    const std::vector<std::string> expected = {"1", "1", "2", "3", "1", "2", "2",
                                               "2", "2", "3", "1", "2", "3", "3"};
    EXPECT_EQ(linkedIds(payloadOf(kThreeFriends)), expected);
}

struct EveryFriendCase
{
    const char* name;
    const Glyph* glyph;
    std::size_t friends;
    std::size_t litDots;
};

TEST_F(NameArtWriterTest, EveryFriendPutsFriendKOnLitDotKSoMinOfBothAppear)
{
    const EveryFriendCase cases[] = {
        {"啊", &kAhGlyph, 3, 7},       {"啊", &kAhGlyph, 7, 7},         {"啊啊", &kAhGlyph, 10, 14},
        {"啊", &kFullGlyph, 300, 256}, {"啊啊", &kFullGlyph, 300, 512}, {"啊 啊", &kAhGlyph, 1, 14},
    };
    settings_.everyFriend = true;
    for (const EveryFriendCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(c.friends) + " friends");
        useGlyph(*c.glyph);
        settings_.name = c.name;
        std::vector<PayloadFriend> friends;
        for (std::size_t k = 1; k <= c.friends; ++k)
            friends.push_back({std::to_string(k), "F", "h.jpg"});
        const std::vector<std::string> ids = linkedIds(payloadOf(friends));
        ASSERT_EQ(ids.size(), c.litDots);
        for (std::size_t k = 0; k < ids.size(); ++k)
            ASSERT_EQ(ids[k], std::to_string(k % c.friends + 1)) << "lit dot " << k;
        std::vector<std::string> different = ids;
        std::sort(different.begin(), different.end());
        different.erase(std::unique(different.begin(), different.end()), different.end());
        EXPECT_EQ(different.size(), std::min(c.friends, c.litDots));
    }
}

TEST_F(NameArtWriterTest, EveryFriendChangesOnlyWhichFriendADrawnCellShows)
{
    settings_.name = "啊啊";
    const std::vector<std::string> usual = lines(payloadOf(kThreeFriends));
    settings_.everyFriend = true;
    const std::vector<std::string> everyFriend = lines(payloadOf(kThreeFriends));
    ASSERT_EQ(usual.size(), everyFriend.size());
    std::size_t differing = 0;
    for (std::size_t k = 0; k < usual.size(); ++k) {
        if (usual[k] != everyFriend[k]) {
            ++differing;
            EXPECT_TRUE(usual[k].starts_with("<a href=") || usual[k].starts_with("<img "))
                << usual[k];
        }
    }
    EXPECT_GT(differing, 0u);
}

TEST_F(NameArtWriterTest, RepeatedCharacterIsDrawnWithTheFriendsOfItsOwnPositions)
{
    useGlyph(kFullGlyph);
    settings_.name = "啊啊";
    const std::vector<std::string> ids = linkedIds(payloadOf(kThreeFriends));
    ASSERT_EQ(ids.size(), 512u);
    for (std::size_t p = 0; p < ids.size(); ++p)
        ASSERT_EQ(ids[p], std::to_string(p % 3 + 1)) << "page position " << p;
}

TEST_F(NameArtWriterTest, OnlyTheFirstThousandFriendsAreDrawn)
{
    useGlyph(kFullGlyph);
    settings_.name = "啊啊啊啊"; // 1024 cells: positions 1000 to 1023 come round again
    std::vector<PayloadFriend> friends;
    for (int k = 1; k <= 1001; ++k)
        friends.push_back({std::to_string(k), "F", "h.jpg"});
    const GenerationResult result = generate(payloadOf(friends));
    EXPECT_EQ(result.friends, 1000);
    const std::vector<std::string> ids = linkedIds(payloadOf(friends));
    ASSERT_EQ(ids.size(), 1024u);
    EXPECT_EQ(ids[999], "1000");
    EXPECT_EQ(ids[1000], "1");
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "1001"), 0);
}

TEST_F(NameArtWriterTest, RecordsTooShortToReadAreNotDrawn)
{
    useGlyph(kFullGlyph);
    const std::string payload = payloadOf({kThreeFriends[0]}) +
                                R"({"id":99,"a":1,"name":"Short"})" + payloadOf({kThreeFriends[2]});
    EXPECT_EQ(generate(payload).friends, 2);
    const std::vector<std::string> ids = linkedIds(payload);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "99"), 0);
    EXPECT_EQ(ids[0], "1");
    EXPECT_EQ(ids[1], "3");
}

// A friend list without friends used to become cells of empty links and images: no page now.
TEST_F(NameArtWriterTest, WithoutFriendsNothingIsDrawn)
{
    const GenerationResult result = generatePage("<p>a friend list without friends</p>", settings_);
    EXPECT_EQ(result.status, GenerationResult::Status::NoFriends);
    EXPECT_TRUE(result.pageBytes.empty());
}

TEST_F(NameArtWriterTest, FriendDataIsEscapedAndKeepsWhatGbkLacks)
{
    const std::vector<PayloadFriend> friends = {{R"("1' onclick='x")",
                                                 R"(' onmouseover='alert(1)' \ud83d\ude00)",
                                                 R"(http:\/\/i.test\/a.jpg?x=1&y=<script>)"}};
    const std::vector<std::string> page = lines(payloadOf(friends));
    EXPECT_NE(
        std::find(page.begin(), page.end(),
                  "<a href='http://h.test/profile.do?id=1&#39; onclick=&#39;x'target='_blank'>"),
        page.end());
    EXPECT_NE(
        std::find(page.begin(), page.end(),
                  "<img src='http://i.test/a.jpg?x=1&amp;y=&lt;script&gt;'alt='" + kNameLabelGbk +
                      "&#39; onmouseover=&#39;alert(1)&#39; &#x1F600;'width='30' height='30'/>"),
        page.end());
}

TEST_F(NameArtWriterTest, BlankRowsFollowTheLeadingNumberOfTheirText)
{
    const std::pair<std::string, std::size_t> cases[] = {
        {"0", 0},   {"", 0},  {"rows", 0},  {"-2", 0},
        {"2.9", 2}, {"3", 3}, {"1rows", 1}, {"99999999", 10000},
    };
    for (const auto& [text, rows] : cases) {
        settings_.blankRows = text;
        const std::vector<std::string> page = lines(payloadOf(kThreeFriends));
        EXPECT_EQ(static_cast<std::size_t>(std::count(page.begin(), page.end(), kBlankRow)), rows)
            << '"' << text << '"';
        EXPECT_EQ(page.back(), "</table>");
    }
}

TEST_F(NameArtWriterTest, WidthAndHeightAreWrittenAsTyped)
{
    settings_.width = "30px";
    settings_.height = " 2em";
    const std::vector<std::string> page = lines(payloadOf(kThreeFriends));
    EXPECT_EQ(std::count(page.begin(), page.end(), "<td width='30px' height=' 2em'>"), 256);
    EXPECT_EQ(std::count(page.begin(), page.end(),
                         "<img src='http://i.test/1.jpg'alt='" + kNameLabelGbk +
                             "Ann'width='30px' height=' 2em'/>"),
              3);
}

TEST_F(NameArtWriterTest, AsciiLetterIsDrawnFromItsFullWidthFormAndASpaceIsBlank)
{
    SyntheticFont font(SyntheticFont::kAh + 1);
    font.set(SyntheticFont::kFullWidthA, kAhGlyph);
    folder_.write("HZK16", font.bytes());
    settings_.name = "A";
    EXPECT_EQ(linkedIds(payloadOf(kThreeFriends)).size(), 7u);
    settings_.name = " ";
    const std::vector<std::string> page = lines(payloadOf(kThreeFriends));
    EXPECT_EQ(std::count(page.begin(), page.end(), "<a></a>"), 256);
    EXPECT_EQ(page.size(), 3 + 16 * (2 + 16 * 3) + 2 + 4 + 1);
}

// A record's own link is written in place of the profile page of its id, escaped like every
// other value; records without one keep the profile page.
TEST_F(NameArtWriterTest, RecordsOwnLinkIsEscaped)
{
    const std::vector<RecognisedRecord> records = {
        {true, {"1", "A", "a.jpg", "http://club.test/author/a/?x=<1>&y"}},
        {true, {"2", "B", "b.jpg"}},
    };
    const std::vector<std::string> page =
        splitLines(generatePageFromRecords(records, settings_).pageBytes);
    EXPECT_GT(std::count(page.begin(), page.end(),
                         "<a href='http://club.test/author/a/?x=&lt;1&gt;&amp;y'target='_blank'>"),
              0);
    EXPECT_GT(std::count(page.begin(), page.end(),
                         "<a href='http://h.test/profile.do?id=2'target='_blank'>"),
              0);
}

} // namespace

namespace {

// Under an English interface the page's own texts are English; nothing else of the page moves.
TEST_F(NameArtWriterTest, ThePagesOwnTextsAreThoseOfItsSettings)
{
    const std::vector<std::string> chinese = lines(payloadOf(kThreeFriends));
    settings_.texts = {"Tip: point at an avatar", "Name: "};
    const std::vector<std::string> english = lines(payloadOf(kThreeFriends));
    ASSERT_EQ(english.size(), chinese.size());
    EXPECT_EQ(chinese[2], kTipGbk);
    EXPECT_EQ(english[2], "Tip: point at an avatar");
    std::size_t images = 0;
    for (std::size_t i = 0; i < english.size(); ++i) {
        if (i == 2)
            continue;
        std::string expected = chinese[i];
        if (const std::size_t at = expected.find("alt='" + kNameLabelGbk);
            at != std::string::npos) {
            expected.replace(at + 5, kNameLabelGbk.size(), "Name: ");
            ++images;
        }
        EXPECT_EQ(english[i], expected) << "line " << i;
    }
    EXPECT_GT(images, 0u);
}

} // namespace

namespace {

// A guest's link is marked as the visitors' own, as blogs mark their commenters' links, in
// both modes and both markups; a member's link is written as it always was.
TEST_F(NameArtWriterTest, OnlyGuestsLinksAreMarkedAsTheVisitorsOwn)
{
    FriendRecord guest{"comment-9", "G", "g.jpg", "http://guest.test/"};
    guest.guest = true;
    const std::vector<RecognisedRecord> records = {
        {true, {"1", "M", "m.jpg", "http://club.test/?author=1"}},
        {true, guest},
    };
    for (const PageMode mode : {PageMode::NameArt, PageMode::FriendTable})
        for (const PageMarkup markup : {PageMarkup::Original, PageMarkup::Fitted}) {
            GenerationSettings settings = settings_;
            settings.mode = mode;
            settings.markup = markup;
            int guests = 0;
            int members = 0;
            for (const std::string& line :
                 splitLines(generatePageFromRecords(records, settings).pageBytes)) {
                if (line.starts_with("<a href='http://guest.test/'target")) {
                    ++guests;
                    const std::string marked = mode == PageMode::NameArt
                                                   ? "target='_blank' rel='nofollow ugc'"
                                                   : "target=_blank rel='nofollow ugc'";
                    EXPECT_NE(line.find(marked), std::string::npos) << line;
                }
                if (line.starts_with("<a href='http://club.test/?author=1'target")) {
                    ++members;
                    EXPECT_EQ(line.find("rel="), std::string::npos) << line;
                }
            }
            EXPECT_GT(guests, 0);
            EXPECT_GT(members, 0);
        }
}

} // namespace
