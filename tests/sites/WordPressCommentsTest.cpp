// A WordPress site's comments from its REST answers, the friend list made of its members and
// commenters, and the size of a listing from its headers: pure, linked against the core only.
#include "sites/WordPressComments.h"
#include "sites/WordPressFriends.h"
#include "sites/WordPressPaging.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

void PrintTo(const FriendRecord& record, std::ostream* out)
{
    *out << "{\"" << record.id << "\", \"" << record.name << "\", \"" << record.head << "\", \""
         << record.link << "\"" << (record.guest ? ", guest" : "") << "}";
}

namespace {

const std::string kBase = "http://wp.test/";

// One comment as the edit context lists it, with fields the route carries besides ours.
nlohmann::json comment(int id, int member, const std::string& name, const std::string& email,
                       const std::string& url = "", const std::string& date = "")
{
    const std::string number = std::to_string(id);
    return {{"id", id},
            {"post", 1},
            {"parent", 0},
            {"author", member},
            {"author_name", name},
            {"author_email", email},
            {"author_ip", "10.0.0.1"},
            {"author_url", url},
            {"date_gmt",
             date.empty() ? "2026-01-01T00:00:" + std::string(id < 10 ? "0" : "") + number : date},
            {"link", "http://wp.test/?p=1#comment-" + number},
            {"status", "approved"},
            {"type", "comment"},
            {"author_avatar_urls",
             {{"24", "http://wp.test/c" + number + "-24.png"},
              {"96", "http://wp.test/c" + number + "-96.png"},
              {"48", "http://wp.test/c" + number + "-48.png"}}}};
}

std::vector<WordPressComment> comments(const nlohmann::json& items)
{
    const CommentsPage page = parseCommentsPage(items.dump());
    EXPECT_EQ(page.error, "");
    return page.comments;
}

TEST(CommentsPage, ReadsApprovedCommentsWithTheirLargestAvatarAndDecodedNames)
{
    nlohmann::json items = {comment(1, 0, "Zoë &amp; Åsa", "z@x.test", "https://z.test/"),
                            comment(2, 7, "admin", "admin@wp.test")};
    const std::vector<WordPressComment> read = comments(items);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], (WordPressComment{"1", "", "Zoë & Åsa", "z@x.test", "https://z.test/",
                                         "2026-01-01T00:00:01", "http://wp.test/?p=1#comment-1",
                                         "http://wp.test/c1-96.png"}));
    EXPECT_EQ(read[1].member, "7");
}

// Only approved comments of type comment are anyone's words on the blog.
TEST(CommentsPage, LeavesOutWhatIsNotAnApprovedComment)
{
    const struct
    {
        const char* field;
        const char* value;
        bool kept;
    } cases[] = {
        {"status", "approved", true}, {"status", "hold", false}, {"status", "spam", false},
        {"status", "trash", false},   {"type", "comment", true}, {"type", "pingback", false},
        {"type", "trackback", false}, {"type", "review", false},
    };
    for (const auto& c : cases) {
        nlohmann::json item = comment(5, 0, "a", "a@x.test");
        item[c.field] = c.value;
        EXPECT_EQ(comments(nlohmann::json::array({item})).size(), c.kept ? 1u : 0u)
            << c.field << "=" << c.value;
    }
    nlohmann::json bare = {{"id", 9}};
    EXPECT_EQ(comments(nlohmann::json::array({bare})).size(), 1u) << "the route's defaults";
}

TEST(CommentsPage, MalformedAnswersFailWithTheirReason)
{
    const struct
    {
        std::string json;
        std::string error;
    } cases[] = {
        {"", "回答不是 JSON"},
        {"<html>maintenance</html>", "回答不是 JSON"},
        {R"({"code":"rest_forbidden","message":"Sorry","data":{"status":401}})",
         "回答不是评论列表"},
        {R"([{"id":1},"x"])", "第 2 条评论不是一个对象"},
        {R"([{"author":0}])", "第 1 条评论没有 id"},
        {R"([{"id":-1}])", "第 1 条评论没有 id"},
    };
    for (const auto& c : cases) {
        const CommentsPage page = parseCommentsPage(c.json);
        EXPECT_EQ(page.error, c.error) << c.json;
        EXPECT_TRUE(page.comments.empty()) << c.json;
    }
}

// The listing asks for what tells people apart and orders them; the link and avatar, which
// cost the site as much again, are asked for by id, for the comments shown.
TEST(CommentsPage, AddressesAskForApprovedCommentsInAStableOrderWithOnlyTheFieldsRead)
{
    EXPECT_EQ(commentsPageAddress("http://wp.test/", kCommentsRoute, 100, 3),
              "http://wp.test/?rest_route=/wp/v2/comments&context=edit&status=approve"
              "&type=comment&orderby=id&order=asc&per_page=100&page=3&_fields=id,author,"
              "author_name,author_email,author_url,date_gmt,status,type");
    EXPECT_EQ(commentDetailsAddress("http://wp.test/", kCommentsRoute, {"7", "12", "3"}),
              "http://wp.test/?rest_route=/wp/v2/comments&context=edit&status=approve"
              "&type=comment&include=7,12,3&per_page=3&_fields=id,link,author_avatar_urls");
}

const std::vector<WordPressMember> kMembers = {
    {"3", "Carol", "http://wp.test/m3.png", "http://wp.test/?author=3"},
    {"1", "admin", "http://wp.test/m1.png", "http://wp.test/?author=1"},
    {"2", "Bob", "http://wp.test/m2.png", "http://wp.test/author/bob/"},
};

std::vector<std::string> ids(const std::vector<FriendRecord>& friends)
{
    std::vector<std::string> found;
    for (const FriendRecord& record : friends)
        found.push_back(record.id);
    return found;
}

// One person, one friend, in the order a blogger expects.
TEST(WordPressFriends, OnePersonOneFriendInOrder)
{
    const nlohmann::json blog = {
        comment(1, 0, "Ann", "ann@x.test"),
        comment(2, 2, "Bob", "bob@wp.test"), // a member: that member
        comment(3, 0, "Dan", "dan@x.test"),
        comment(4, 0, "Ann Again", " ANN@X.test "),   // the same address in other case
        comment(5, 0, "Eve", ""),                     // no address: name and web address
        comment(6, 0, "Eve", "", "http://eve.test/"), // another Eve
        comment(7, 0, "Eve", ""),                     // the first Eve again
        comment(8, 0, "Dan", "dan@x.test"),
        comment(9, 0, "Fay", "fay@x.test"),
        comment(10, 2, "Bob", "bob@wp.test"),
    };
    const std::vector<WordPressComment> read = comments(blog);
    const struct
    {
        FriendSource source;
        std::vector<std::string> ids;
    } cases[] = {
        {FriendSource::Members, {"3", "1", "2"}},
        // Ann (2, first at 1), Dan (2, first at 3), Eve (2, first at 5), Fay (1, at 9), the
        // other Eve (1, at 6) before Fay.
        {FriendSource::Commenters,
         {"2", "comment-4", "comment-8", "comment-7", "comment-6", "comment-9"}},
        {FriendSource::All,
         {"3", "1", "2", "comment-4", "comment-8", "comment-7", "comment-6", "comment-9"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ids(wordPressFriends(kMembers, read, c.source, kBase)), c.ids)
            << friendSourceName(c.source);
}

// Only the comments a record is drawn from need their link and avatar: each commenter's latest,
// for the commenters who are not listed as members.
TEST(WordPressFriends, TheCommentsShownAreEachCommentersLatestInTheListsOrder)
{
    const nlohmann::json blog = {
        comment(1, 0, "Ann", "ann@x.test"),   comment(2, 2, "Bob", "bob@wp.test"),
        comment(3, 0, "Dan", "dan@x.test"),   comment(4, 0, "Ann Again", " ANN@X.test "),
        comment(5, 9, "Gone", "gone@x.test"), comment(6, 2, "Bob", "bob@wp.test"),
        comment(7, 9, "Gone", "gone@x.test"),
    };
    const std::vector<WordPressComment> read = comments(blog);
    EXPECT_TRUE(commentsShown(kMembers, read, FriendSource::Members).empty());
    for (const FriendSource source : {FriendSource::Commenters, FriendSource::All})
        EXPECT_EQ(commentsShown(kMembers, read, source), (std::vector<std::string>{"4", "7", "3"}))
            << friendSourceName(source);
}

TEST(WordPressFriends, AtEqualCountsTheOlderFirstCommentComesFirstWhateverTheIds)
{
    const nlohmann::json blog = {
        comment(1, 0, "Late", "late@x.test", "", "2026-03-01T10:00:00"),
        comment(2, 0, "Early", "early@x.test", "", "2025-12-24T08:00:00"),
        comment(3, 0, "Busy", "busy@x.test", "", "2026-04-01T00:00:00"),
        comment(4, 0, "Busy", "busy@x.test", "", "2026-04-02T00:00:00"),
        comment(5, 0, "Same second", "s@x.test", "", "2026-03-01T10:00:00"),
    };
    EXPECT_EQ(ids(wordPressFriends({}, comments(blog), FriendSource::All, kBase)),
              (std::vector<std::string>{"comment-4", "comment-2", "comment-1", "comment-5"}));
}

// A guest is drawn as on their latest comment; their link is their web address when it is one,
// otherwise that comment, and never an address of another scheme.
TEST(WordPressFriends, GuestsRecordAndLinkFromTheLatestComment)
{
    const struct
    {
        std::string url;
        std::string link;
    } cases[] = {
        {"https://ann.test/", "https://ann.test/"},
        {"HTTP://ann.test/", "HTTP://ann.test/"},
        {" http://ann.test/ ", "http://ann.test/"},
        {"", "http://wp.test/?p=1#comment-2"},
        {"javascript:alert(1)", "http://wp.test/?p=1#comment-2"},
        {"JavaScript:alert(1)", "http://wp.test/?p=1#comment-2"},
        {"data:text/html,<script>alert(1)</script>", "http://wp.test/?p=1#comment-2"},
        {"vbscript:x", "http://wp.test/?p=1#comment-2"},
        {"ann.test", "http://wp.test/?p=1#comment-2"},
        {"http://", "http://wp.test/?p=1#comment-2"},
    };
    for (const auto& c : cases) {
        const nlohmann::json blog = {comment(1, 0, "Ann Old", "ann@x.test", "http://old.test/"),
                                     comment(2, 0, "Ann", "ann@x.test", c.url)};
        const std::vector<FriendRecord> friends =
            wordPressFriends({}, comments(blog), FriendSource::All, kBase);
        ASSERT_EQ(friends.size(), 1u);
        EXPECT_EQ(friends[0],
                  (FriendRecord{"comment-2", "Ann", "http://wp.test/c2-96.png", c.link, true}))
            << c.url;
    }
}

// Members keep their records; one whose link is no web address goes to their page on the site.
TEST(WordPressFriends, MembersLinkToTheirPageWhenTheirLinkIsNoWebAddress)
{
    const struct
    {
        std::string link;
        std::string expected;
    } cases[] = {
        {"http://wp.test/author/bob/", "http://wp.test/author/bob/"},
        {"https://bob.test/", "https://bob.test/"},
        {"", "http://wp.test/?author=2"},
        {"javascript:alert(1)", "http://wp.test/?author=2"},
        {"/author/bob/", "http://wp.test/?author=2"},
    };
    for (const auto& c : cases) {
        const std::vector<FriendRecord> friends = wordPressFriends(
            {{"2", "Bob", "http://wp.test/m2.png", c.link}}, {}, FriendSource::All, kBase);
        ASSERT_EQ(friends.size(), 1u);
        EXPECT_EQ(friends[0], (FriendRecord{"2", "Bob", "http://wp.test/m2.png", c.expected}))
            << c.link;
    }
}

// Markup and addresses of any kind are kept as text for the page writers to escape; the e-mail
// address is in no field of any record.
TEST(WordPressFriends, HostileNamesStayTextAndAddressesStayInside)
{
    const nlohmann::json blog = {
        comment(1, 0, "<script>alert('x')</script>", "secret.one@x.test", "javascript:x"),
        comment(2, 0, "&lt;b&gt;bold&lt;/b&gt; O&#039;Hara", "Secret.Two@X.test"),
        comment(3, 0, "' onmouseover='alert(1)", "", "http://a.test/'><script>"),
        comment(4, 5, "Gone member", "secret.three@x.test"),
    };
    const std::vector<FriendRecord> friends =
        wordPressFriends(kMembers, comments(blog), FriendSource::Commenters, kBase);
    ASSERT_EQ(friends.size(), 4u);
    EXPECT_EQ(friends[0].name, "<script>alert('x')</script>");
    EXPECT_EQ(friends[1].name, "<b>bold</b> O'Hara");
    EXPECT_EQ(friends[2].link, "http://a.test/'><script>");
    EXPECT_FALSE(friends[3].guest) << "an account is no guest, listed or not";
    EXPECT_EQ(friends[3].link, "http://wp.test/?author=5");
    for (const FriendRecord& record : friends)
        for (const std::string& field : {record.id, record.name, record.head, record.link})
            EXPECT_EQ(field.find("secret"), std::string::npos) << field;
}

TEST(WordPressFriends, ABlogWithoutCommentsHasNoCommenters)
{
    EXPECT_TRUE(wordPressFriends(kMembers, {}, FriendSource::Commenters, kBase).empty());
    EXPECT_EQ(wordPressFriends(kMembers, {}, FriendSource::All, kBase).size(), 3u);
}

// The page count is held against the item count and the page size, and capped.
TEST(ListingSize, PagesAreHeldAgainstTheTotalAndCapped)
{
    const struct
    {
        std::string totalPages;
        std::string total;
        int perPage;
        std::optional<ListingSize> size;
    } cases[] = {
        {"200", "20000", 100, ListingSize{200, 20000}},
        {"201", "20001", 100, ListingSize{201, 20001}},
        {"0", "0", 100, ListingSize{0, 0}},
        {"1", "", 100, ListingSize{1, -1}},
        {"999999", "150", 100, ListingSize{2, 150}},
        {"2", "5000", 100, ListingSize{2, 5000}},
        {"999999999", "", 100, ListingSize{kMostListingPages, -1}},
        {"999999999", "2000000000", 100, ListingSize{kMostListingPages, 2000000000}},
        {"3", "many", 100, ListingSize{3, -1}},
        {"", "300", 100, std::nullopt},
        {"-1", "300", 100, std::nullopt},
        {"two", "300", 100, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<ListingSize> size = listingSize(c.totalPages, c.total, c.perPage);
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.totalPages << " / " << c.total;
        if (size) {
            EXPECT_EQ(size->pages, c.size->pages) << c.totalPages << " / " << c.total;
            EXPECT_EQ(size->total, c.size->total) << c.totalPages << " / " << c.total;
        }
    }
}

} // namespace
