/*
 * Checks how one site's member list is read and how the addresses that fetch it are built.
 * parseMembersPage turns a JSON array of users into WordPressMember records with an id, a decoded
 * name, the largest avatar as head and a link; on bad input it returns only an error text and no
 * members. parseTotalPages reads a page-count header value. The address helpers build query-string
 * URLs, and parseAccountRights reads whether an account may list users. Each test feeds literal
 * text and compares the whole result.
 */
#include "sites/WordPressMembers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// GoogleTest finds this overload by name, so failing comparisons of members print all four fields
// instead of raw bytes.
void PrintTo(const WordPressMember& member, std::ostream* out)
{
    *out << "{id \"" << member.id << "\", name \"" << member.name << "\", head \"" << member.head
         << "\", link \"" << member.link << "\"}";
}

namespace {

// One user as the route lists it, with the fields a page of members carries besides ours.
std::string user(const std::string& id, const std::string& name, const std::string& avatars,
                 const std::string& link)
{
    // id, name, avatars and link are pasted in as raw JSON, so a test can pass a number, a quoted
    // string, null or an array. The other fields are ones the parser must skip.
    return R"({"id":)" + id + R"(,"name":)" + name +
           R"(,"url":"","description":"","slug":"m","avatar_urls":)" + avatars + R"(,"link":)" +
           link + R"(,"meta":[],"_links":{"self":[{"href":"x"}]}})";
}

// Three sizes in rising order, so the 96 entry is the expected head for every user built with it.
const std::string kAvatars =
    R"({"24":"http://wp.test/a/7-24.png","48":"http://wp.test/a/7-48.png","96":"http://wp.test/a/7-96.png"})";

TEST(MembersPage, ReadsEveryMemberInTheSiteOrderWithNamesDecoded)
{
    // Names carry HTML entities, one of them numeric. One link escapes its slashes, which JSON
    // reads back as plain slashes.
    const std::string json =
        "[" + user("7", R"("Zoë &amp; Åsa")", kAvatars, R"("http://wp.test/?author=7")") + "," +
        user("3", R"("O&#039;Brien &lt;b&gt;")", kAvatars, R"("http:\/\/wp.test\/?author=3")") +
        "," + user("12", R"("王小明")", kAvatars, R"("http://wp.test/author/w/")") + "]";
    const MembersPage page = parseMembersPage(json);
    EXPECT_EQ(page.error, "");
    // Site order is kept (7, 3, 12 and not sorted by id), entities are decoded, and every head is
    // the 96 URL.
    const std::vector<WordPressMember> expected = {
        {"7", "Zoë & Åsa", "http://wp.test/a/7-96.png", "http://wp.test/?author=7"},
        {"3", "O'Brien <b>", "http://wp.test/a/7-96.png", "http://wp.test/?author=3"},
        {"12", "王小明", "http://wp.test/a/7-96.png", "http://wp.test/author/w/"},
    };
    EXPECT_EQ(page.members, expected);
}

// The largest size by number, whatever the order of the sizes or their count of digits.
TEST(MembersPage, HeadIsTheLargestAvatar)
{
    const struct
    {
        std::string avatars;
        std::string head;
    } cases[] = {
        {kAvatars, "http://wp.test/a/7-96.png"},
        {R"({"96":"big","24":"small"})", "big"},
        {R"({"96":"big","128":"bigger","24":"small"})", "bigger"},
        {R"({"96":"big","x":"not a size","960px":"neither","256":7})", "big"},
        {R"({})", ""},
        {R"([])", ""},
        {R"("http://wp.test/a.png")", ""},
    };
    for (const auto& c : cases) {
        const MembersPage page =
            parseMembersPage("[" + user("1", R"("a")", c.avatars, R"("l")") + "]");
        // ASSERT only ends this pass of the loop; the message names the avatars text that failed.
        ASSERT_EQ(page.members.size(), 1u) << c.avatars;
        EXPECT_EQ(page.members[0].head, c.head) << c.avatars;
    }
    // A site that shows no avatars leaves the field out.
    const MembersPage bare = parseMembersPage(R"([{"id":1,"name":"a","link":"l"}])");
    ASSERT_EQ(bare.members.size(), 1u);
    EXPECT_EQ(bare.members[0].head, "");
}

TEST(MembersPage, AnEmptyListIsNoMembersAndNoFailure)
{
    // Whitespace around an empty array is still valid JSON, so the result has no error.
    const MembersPage page = parseMembersPage(" [ ] ");
    EXPECT_TRUE(page.members.empty());
    EXPECT_EQ(page.error, "");
}

// Untrusted answers: each is a failure with its reason and no members, never a crash.
TEST(MembersPage, MalformedAnswersFailWithTheirReason)
{
    const struct
    {
        std::string json;
        std::string error;
    } cases[] = {
        {"", "回答不是 JSON"},
        {"<html><body>Error</body></html>", "回答不是 JSON"},
        {R"([{"id":1,"name":"a","link":"l"})", "回答不是 JSON"},
        {"[1,2" + std::string(100000, '['), "回答不是 JSON"},
        {R"({"code":"rest_forbidden","message":"Sorry","data":{"status":401}})",
         "回答不是成员列表"},
        {R"("users")", "回答不是成员列表"},
        {"null", "回答不是成员列表"},
        {R"([{"id":1,"name":"a","link":"l"},7])", "第 2 位成员不是一个对象"},
        {R"([{"name":"a","link":"l"}])", "第 1 位成员没有 id"},
        {R"([{"id":-4,"name":"a","link":"l"}])", "第 1 位成员没有 id"},
        {R"([{"id":1.5,"name":"a","link":"l"}])", "第 1 位成员没有 id"},
        {R"([{"id":"12a","name":"a","link":"l"}])", "第 1 位成员没有 id"},
        {R"([{"id":"","name":"a","link":"l"}])", "第 1 位成员没有 id"},
        {R"([{"id":1,"name":null,"link":"l"}])", "第 1 位成员没有名字（name）"},
        {R"([{"id":1,"link":"l"}])", "第 1 位成员没有名字（name）"},
        {R"([{"id":1,"name":"a","link":["l"]}])", "第 1 位成员没有主页地址（link）"},
    };
    for (const auto& c : cases) {
        const MembersPage page = parseMembersPage(c.json);
        EXPECT_EQ(page.error, c.error) << c.json.substr(0, 80);
        EXPECT_TRUE(page.members.empty()) << c.json.substr(0, 80);
    }
    // An id given as a text of digits is taken as it is.
    EXPECT_EQ(parseMembersPage(R"([{"id":"0042","name":"a","link":"l"}])").members.at(0).id,
              "0042");
}

TEST(MembersPage, TotalPagesIsAWholeNumberOfAtLeastOne)
{
    const struct
    {
        std::string header;
        std::optional<int> pages;
    } cases[] = {
        {"3", 3},
        {" 1 ", 1},
        {"250", 250},
        {"0", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"2.5", std::nullopt},
        {"3 pages", std::nullopt},
        {"99999999999", std::nullopt},
    };
    // Spaces around the number are trimmed. Zero, negatives, fractions, trailing words and values
    // too large for int all give nullopt.
    for (const auto& c : cases)
        EXPECT_EQ(parseTotalPages(c.header), c.pages) << '"' << c.header << '"';
}

// Only the fields read are asked for, which keeps each page a fraction of its full size.
TEST(MembersPage, AddressesWorkWithoutPrettyLinks)
{
    // The route goes in the rest_route query parameter, so sites without pretty permalinks answer
    // too.
    EXPECT_EQ(membersPageAddress("http://127.0.0.1:8080", kMembersRoute, kMembersPerPage, 2),
              "http://127.0.0.1:8080/?rest_route=/wp/v2/users&per_page=100&page=2"
              "&_fields=id,name,link,avatar_urls");
    // A trailing slash on the base is not doubled before the query string.
    EXPECT_EQ(membersPageAddress("http://club.test/blog/", "/wp/v2/users", 20, 1),
              "http://club.test/blog/?rest_route=/wp/v2/users&per_page=20&page=1"
              "&_fields=id,name,link,avatar_urls");
    // The current-user address asks for the edit context.
    EXPECT_EQ(currentUserAddress("http://club.test/", kMembersRoute),
              "http://club.test/?rest_route=/wp/v2/users/me&context=edit");
    EXPECT_EQ(restNonceAddress("http://club.test"),
              "http://club.test/wp-admin/admin-ajax.php?action=rest-nonce");
}

// known is true only when capabilities is a JSON object. listUsers is true only for the JSON value
// true, so false and "yes" both give false.
TEST(AccountRights, OnlyATrueListUsersCapabilityListsEveryMember)
{
    const struct
    {
        std::string json;
        bool known;
        bool listUsers;
    } cases[] = {
        {R"({"id":1,"roles":["administrator"],"capabilities":{"list_users":true,"read":true}})",
         true, true},
        {R"({"id":2,"roles":["author"],"capabilities":{"read":true,"upload_files":true}})", true,
         false},
        {R"({"capabilities":{"list_users":false}})", true, false},
        {R"({"capabilities":{"list_users":"yes"}})", true, false},
        {R"({"capabilities":[]})", false, false},
        {R"({"code":"rest_not_logged_in","data":{"status":401}})", false, false},
        {"[]", false, false},
        {"not json", false, false},
    };
    for (const auto& c : cases) {
        const AccountRights rights = parseAccountRights(c.json);
        EXPECT_EQ(rights.known, c.known) << c.json;
        EXPECT_EQ(rights.listUsers, c.listUsers) << c.json;
    }
}

} // namespace
