/*
 * Tests the reading of a single site profile. parseSiteProfile turns JSON text and a path into a
 * SiteProfile, or sets an error that begins with the path. readSiteProfile does the same for a
 * file on disk, and profileIdOf derives the id from the path. The shipped renren and wordpress
 * files are checked field by field. Every refusal case breaks one thing in the shipped wordpress
 * file, and the optional per-page and page-markup fields are checked for their defaults. parsed
 * and refusal wrap parseSiteProfile, so each case states only its text and the expected outcome.
 */
#include "sites/SiteProfileFile.h"

#include "TemporaryFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

const std::string kShipped = NAMEART_SITES_SOURCE_DIR;

// Json::parse throws on a broken shipped file, failing the calling test at that point.
Json shipped(const std::string& id)
{
    return Json::parse(TemporaryFolder::read(kShipped + "/" + id + ".json"));
}

// On refusal this records the error as a failure and returns a default SiteProfile, so the
// caller's checks fail as well instead of dereferencing an empty optional.
SiteProfile parsed(const std::string& text, const std::string& path = "club.json")
{
    std::string error;
    const std::optional<SiteProfile> profile = parseSiteProfile(text, path, error);
    EXPECT_TRUE(profile) << error;
    return profile.value_or(SiteProfile{});
}

// Every expected message below starts with the default path; when a text is wrongly accepted, the
// failure shows that text.
std::string refusal(const std::string& text, const std::string& path = "sites/club.json")
{
    std::string error;
    EXPECT_FALSE(parseSiteProfile(text, path, error)) << text;
    return error;
}

// The shipped profile of the built-in site is that site, field for field.
TEST(SiteProfileFile, ShippedRenrenIsTheBuiltInSite)
{
    const std::string path = kShipped + "/renren.json";
    std::string error;
    std::optional<SiteProfile> profile = readSiteProfile(path, error);
    ASSERT_TRUE(profile) << error;
    EXPECT_EQ(profile->id, "renren");
    EXPECT_EQ(profile->file, path);
    // The built-in profile has no file, so the path read is cleared before comparing the rest
    // field for field.
    profile->file.clear();
    EXPECT_EQ(*profile, builtInProfile());
}

TEST(SiteProfileFile, ShippedWordpressReadsWhole)
{
    std::string error;
    const std::optional<SiteProfile> wp = readSiteProfile(kShipped + "/wordpress.json", error);
    ASSERT_TRUE(wp) << error;
    EXPECT_EQ(wp->id, "wordpress");
    EXPECT_EQ(wp->name, "WordPress");
    EXPECT_EQ(wp->login, (LoginSettings{"/wp-login.php", "log", "pwd", "wp-submit",
                                        LoginFailureKind::Element, "#login_error", "redirect_to"}));
    EXPECT_EQ(wp->friends, (FriendsSettings{FriendsKind::WordpressMembers, "", "/wp/v2/users", 100,
                                            "/wp-admin/admin-ajax.php?action=rest-nonce",
                                            "/wp/v2/comments", FriendSource::All}));
    EXPECT_EQ(wp->editor,
              (EditorSettings{EditorKind::WordPressPost, "/wp-admin/post-new.php", "", ""}));
    EXPECT_EQ(wp->profileLink.kind, ProfileLinkKind::MemberLink);
    EXPECT_EQ(wp->pageMarkup, PageMarkup::Fitted);
    const SiteProfile site = withBase(*wp, "http://127.0.0.1:8089/");
    EXPECT_EQ(site.loginPage(), "http://127.0.0.1:8089/wp-login.php");
    EXPECT_EQ(site.newEntryPage(), "http://127.0.0.1:8089/wp-admin/post-new.php");
    // With a member link this profile builds no profile address from an id, so the result is
    // empty.
    EXPECT_EQ(site.profileLinkOf("3"), "");
}

// One refusal case; change edits a parsed copy of the good file in place.
struct Broken
{
    const char* what;
    std::function<void(Json&)> change;
    const char* message; // after "sites/club.json: "
};

// Each case breaks one thing of a good file; the message names the field and the reason.
TEST(SiteProfileFile, BrokenFilesSayWhereAndWhy)
{
    // Messages name the failing field by a dotted path, with [n] for list items. A kind field
    // decides which other fields are required or allowed, so a field that fits one kind is refused
    // as "not a field of" another. Names of kinds and markups must match exactly, so "Fitted" is
    // unknown.
    const std::vector<Broken> cases = {
        {"no name", [](Json& j) { j.erase("name"); }, "name: missing"},
        {"empty name", [](Json& j) { j["name"] = ""; }, "name: empty"},
        {"name a number", [](Json& j) { j["name"] = 7; }, "name: not a text"},
        {"base without host", [](Json& j) { j["base"] = "http://"; },
         "base: not an http or https address with a host"},
        {"base without scheme", [](Json& j) { j["base"] = "localhost"; },
         "base: not an http or https address with a host"},
        {"base ftp", [](Json& j) { j["base"] = "ftp://h"; },
         "base: not an http or https address with a host"},
        {"login a text", [](Json& j) { j["login"] = "x"; }, "login: not an object"},
        {"no user field", [](Json& j) { j["login"].erase("user"); }, "login.user: missing"},
        {"user with blank", [](Json& j) { j["login"]["user"] = "my name"; },
         "login.user: holds a blank or a control character"},
        {"page relative", [](Json& j) { j["login"]["page"] = "wp-login.php"; },
         "login.page: not a path beginning with \"/\" nor an http or https address"},
        {"page javascript", [](Json& j) { j["login"]["page"] = "javascript:alert(1)"; },
         "login.page: not a path beginning with \"/\" nor an http or https address"},
        {"next field with blank", [](Json& j) { j["login"]["next"] = "redirect to"; },
         "login.next: holds a blank or a control character"},
        {"typing error", [](Json& j) { j["login"]["pasword"] = "p"; },
         "login.pasword: unknown field"},
        {"unknown failure kind", [](Json& j) { j["login"]["failure"]["kind"] = "banner"; },
         "login.failure.kind: unknown kind \"banner\" (\"login-page-again\" or \"element\")"},
        {"element kind without element", [](Json& j) { j["login"]["failure"].erase("element"); },
         "login.failure.element: missing"},
        {"element given to the other kind",
         [](Json& j) { j["login"]["failure"]["kind"] = "login-page-again"; },
         "login.failure.element: not a field of kind \"login-page-again\""},
        {"unknown friends kind", [](Json& j) { j["friends"]["kind"] = "script"; },
         "friends.kind: unknown kind \"script\" (\"last-element-payload\" or "
         "\"wordpress-members\")"},
        {"kind a list", [](Json& j) { j["friends"]["kind"] = Json::array(); },
         "friends.kind: not a text"},
        {"per-page zero", [](Json& j) { j["friends"]["per-page"] = 0; },
         "friends.per-page: not between 1 and 100"},
        {"per-page huge", [](Json& j) { j["friends"]["per-page"] = 18446744073709551615ull; },
         "friends.per-page: not between 1 and 100"},
        {"per-page fraction", [](Json& j) { j["friends"]["per-page"] = 2.5; },
         "friends.per-page: not a whole number"},
        {"payload kind without page",
         [](Json& j) {
             // Replacing friends whole drops the wordpress-members fields, leaving the payload
             // kind without the page it requires.
             j["friends"] = {{"kind", "last-element-payload"}};
         },
         "friends.page: missing"},
        {"route given to the payload kind",
         [](Json& j) {
             // The required page is present here, so only the foreign route is refused.
             j["friends"] = {{"kind", "last-element-payload"}, {"page", "/f"}, {"route", "/r"}};
         },
         "friends.route: not a field of kind \"last-element-payload\""},
        {"title given to WordPress's post editor", [](Json& j) { j["editor"]["title"] = "Title"; },
         "editor.title: not a field of kind \"wordpress-post\""},
        {"title given to the block editor",
         [](Json& j) {
             // block-editor takes a page but refuses a title.
             j["editor"] = {{"kind", "block-editor"}, {"page", "/n"}, {"title", "T"}};
         },
         "editor.title: not a field of kind \"block-editor\""},
        {"form fields without body",
         [](Json& j) {
             // form-fields accepts a title here but still requires a body.
             j["editor"] = {{"kind", "form-fields"}, {"page", "/n"}, {"title", "T"}};
         },
         "editor.body: missing"},
        {"template without id",
         [](Json& j) {
             // The template is an http address but has no {id}, which is checked first.
             j["profile-link"] = {{"kind", "template"}, {"template", "http://{host}/"}};
         },
         "profile-link.template: has no {id}"},
        {"template not an address",
         [](Json& j) {
             // This one has {id} but is a bare path; unlike login.page, a path is not accepted
             // here.
             j["profile-link"] = {{"kind", "template"}, {"template", "/p?id={id}"}};
         },
         "profile-link.template: not an http or https address"},
        {"pages not a list",
         [](Json& j) {
             // An object where a list is expected gives "not a list", a different message from the
             // empty list below.
             j["pages"] = {{"a", 1}};
         },
         "pages: not a list"},
        {"no pages", [](Json& j) { j["pages"] = Json::array(); }, "pages: empty"},
        {"page rule a text", [](Json& j) { j["pages"][1] = "login"; }, "pages[1]: not an object"},
        {"unknown page tag", [](Json& j) { j["pages"][2]["page"] = "dashboard"; },
         "pages[2].page: unknown page \"dashboard\" (\"login\", \"home\", \"friend-list\", "
         "\"temp\" or \"new-entry\")"},
        {"empty substring", [](Json& j) { j["pages"][0]["contains"] = ""; },
         "pages[0].contains: empty"},
        {"unknown top field", [](Json& j) { j["script"] = "alert(1)"; }, "script: unknown field"},
        {"unknown markup", [](Json& j) { j["page-markup"] = "Fitted"; },
         "page-markup: unknown markup \"Fitted\" (\"original\" or \"fitted\")"},
        {"markup not a text", [](Json& j) { j["page-markup"] = true; }, "page-markup: not a text"},
        {"markup as an object",
         [](Json& j) {
             // An object holding a valid markup name is refused just as true is; only a text is
             // read.
             j["page-markup"] = Json{{"kind", "fitted"}};
         },
         "page-markup: not a text"},
    };
    // Each case starts from a fresh copy of the shipped file so changes never build up, and dump
    // turns the copy back into text for parsing.
    for (const Broken& broken : cases) {
        Json file = shipped("wordpress");
        broken.change(file);
        EXPECT_EQ(refusal(file.dump()), std::string("sites/club.json: ") + broken.message)
            << broken.what;
    }
}

TEST(SiteProfileFile, TextThatIsNoProfileSaysWhere)
{
    // Errors carry a line and column: an empty text fails at 1, 1. The 0xFF byte sits at column 11
    // inside the string. After a complete first object, the second "{" at column 4 is refused. A
    // number beyond double range is reported by kind, with no position. Valid JSON that is not an
    // object is refused as such.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{\n  \"name\": \"x\",\n  oops\n}", "not JSON: error at line 3, column 3"},
        {"", "not JSON: error at line 1, column 1"},
        {"{\"name\": \"\xff\"}", "not JSON: error at line 1, column 11"},
        {"{} {}", "not JSON: error at line 1, column 4"},
        {"{\"name\": 1E400}", "not JSON: a number too large"},
        {"[]", "not a JSON object"},
        {"\"text\"", "not a JSON object"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(refusal(text), "sites/club.json: " + message) << text;
}

TEST(SiteProfileFile, IdIsTheFileNameWithoutExtension)
{
    // The folders and the final ".json" are dropped, so club.v2.json keeps its inner dot as
    // club.v2, and a name without an extension stays whole.
    EXPECT_EQ(profileIdOf("/home/me/.config/nameart/sites/club.json"), "club");
    EXPECT_EQ(profileIdOf("club.v2.json"), "club.v2");
    EXPECT_EQ(profileIdOf("noextension"), "noextension");
    // The id comes from the path given to parseSiteProfile, not from anything in the text.
    EXPECT_EQ(parsed(shipped("wordpress").dump(), "/x/my-club.json").id, "my-club");
}

TEST(SiteProfileFile, OptionalPerPageDefaultsToOneHundred)
{
    // Without per-page the value is 100, and 25, within 1 to 100, is kept as given.
    Json file = shipped("wordpress");
    file["friends"].erase("per-page");
    EXPECT_EQ(parsed(file.dump()).friends.perPage, 100);
    file["friends"]["per-page"] = 25;
    EXPECT_EQ(parsed(file.dump()).friends.perPage, 25);
}

TEST(SiteProfileFile, OptionalPageMarkupDefaultsToTheOriginal)
{
    // Both an absent field and "original" give Original, which is also the built-in profile's
    // value; only "fitted" gives Fitted.
    Json file = shipped("wordpress");
    file.erase("page-markup");
    EXPECT_EQ(parsed(file.dump()).pageMarkup, PageMarkup::Original);
    EXPECT_EQ(builtInProfile().pageMarkup, PageMarkup::Original);
    file["page-markup"] = "original";
    EXPECT_EQ(parsed(file.dump()).pageMarkup, PageMarkup::Original);
    file["page-markup"] = "fitted";
    EXPECT_EQ(parsed(file.dump()).pageMarkup, PageMarkup::Fitted);
}

TEST(SiteProfileFile, MissingFileCannotBeRead)
{
    TemporaryFolder folder;
    std::string error;
    EXPECT_FALSE(readSiteProfile(folder.file("none.json"), error));
    EXPECT_EQ(error, folder.file("none.json") + ": cannot be read");
    // write returns the path of the new file, and the error begins with that path.
    EXPECT_FALSE(readSiteProfile(folder.write("empty.json", ""), error));
    EXPECT_EQ(error, folder.file("empty.json") + ": not JSON: error at line 1, column 1");
}

} // namespace
