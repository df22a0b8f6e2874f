/*
 * Checks how a site profile builds its page addresses, how a user-given base rewrites them, how
 * bases are compared or rejected, how profile links are filled from a template, and how addresses
 * are classified by a rule list. Each check goes through builtInProfile, withBase and sameBase or
 * the profile's own accessors. Pages gathers the four accessor results so that one helper can
 * compare them field by field.
 */
#include "sites/SiteProfile.h"
#include "automation/PageClassifier.h"

#include <gtest/gtest.h>

namespace {

struct Pages
{
    std::string login;
    std::string friends;
    std::string newEntry;
    std::string host;
};

Pages pagesOf(const SiteProfile& site)
{
    return {site.loginPage(), site.friendListPage(), site.newEntryPage(), site.host()};
}

// Each field is compared on its own, so a failure names the page that differs rather than
// reporting one mismatched struct.
void expectPages(const SiteProfile& site, const Pages& expected)
{
    const Pages pages = pagesOf(site);
    EXPECT_EQ(pages.login, expected.login);
    EXPECT_EQ(pages.friends, expected.friends);
    EXPECT_EQ(pages.newEntry, expected.newEntry);
    EXPECT_EQ(pages.host, expected.host);
}

TEST(SiteProfile, BuiltInSiteHasItsThreeHosts)
{
    expectPages(builtInProfile(),
                {"http://www.renren.com/GLogin.do", "http://friend.renren.com/myfriendlistx.do",
                 "http://blog.renren.com/NewEntry.do", "www.renren.com"});
    EXPECT_EQ(builtInProfile().profileLinkOf("42"), "http://www.renren.com/profile.do?id=42");
}

// The base moves every host to one authority, as the simulated site needs; its path is not
// used by the built-in site, whose pages are all absolute.
TEST(SiteProfile, UserBaseMovesEveryHost)
{
    const SiteProfile site = withBase(builtInProfile(), "http://127.0.0.1:8080/ignored/");
    expectPages(site, {"http://127.0.0.1:8080/GLogin.do", "http://127.0.0.1:8080/myfriendlistx.do",
                       "http://127.0.0.1:8080/NewEntry.do", "127.0.0.1:8080"});
    EXPECT_EQ(site.profileLinkOf("7"), "http://127.0.0.1:8080/profile.do?id=7");
    // A base without a scheme still gives http pages, and an upper-case scheme comes out
    // lower-case.
    EXPECT_EQ(withBase(builtInProfile(), "site.test:81").loginPage(),
              "http://site.test:81/GLogin.do");
    EXPECT_EQ(withBase(builtInProfile(), "HTTPS://site.test").loginPage(),
              "https://site.test/GLogin.do");
}

TEST(SiteProfile, PathPagesFollowTheBasePath)
{
    SiteProfile site = builtInProfile();
    // Pages with and without a leading slash are both joined under the base path, while the host
    // accessor keeps only the authority.
    site.login.page = "/wp-login.php";
    site.editor.page = "wp-admin/post-new.php";
    site.friends.page = "/?rest_route=/wp/v2/users";
    site = withBase(site, "https://blog.example.org/club/");
    // The trailing slash of the given base is dropped, so "club/" is stored as "club".
    EXPECT_EQ(site.base, "https://blog.example.org/club");
    expectPages(site, {"https://blog.example.org/club/wp-login.php",
                       "https://blog.example.org/club/?rest_route=/wp/v2/users",
                       "https://blog.example.org/club/wp-admin/post-new.php", "blog.example.org"});
}

TEST(SiteProfile, SameBaseIgnoresCaseOfTheSchemeAndTrailingSlashes)
{
    EXPECT_TRUE(sameBase("http://h.test:81/x/", "HTTP://h.test:81/x"));
    EXPECT_TRUE(sameBase("h.test", "http://h.test/"));
    // An unusable base compared with an empty one is equal here; the three cases below differ only
    // by scheme, path or port, and each compares unequal.
    EXPECT_TRUE(sameBase("not one", ""));
    EXPECT_FALSE(sameBase("https://h.test", "http://h.test"));
    EXPECT_FALSE(sameBase("http://h.test/x", "http://h.test"));
    EXPECT_FALSE(sameBase("http://h.test:81", "http://h.test"));
}

TEST(SiteProfile, BadBaseChangesNothing)
{
    // Empty, scheme-only, non-http, space-containing and path-only bases each leave the profile
    // equal to the built-in one.
    for (const char* base : {"", "http://", "ftp://site.test", "http://bad host/", "/path/only"})
        EXPECT_EQ(withBase(builtInProfile(), base), builtInProfile()) << base;
}

TEST(SiteProfile, LinkTemplateFillsEveryPlaceholder)
{
    SiteProfile site = builtInProfile();
    // Only the exact lower-case {host} and {id} are replaced, every time they appear; {ID} and the
    // unclosed {host stay as text, and the id "a&b" goes in unescaped.
    site.profileLink.linkTemplate = "{host}|{id}|{id}|{ID}|{host";
    EXPECT_EQ(site.profileLinkOf("a&b"), "www.renren.com|a&b|a&b|{ID}|{host");
    // With the kind set to MemberLink, the template is not used and the link comes out empty.
    site.profileLink.kind = ProfileLinkKind::MemberLink;
    EXPECT_EQ(site.profileLinkOf("1"), "");
}

// A site's own rules, in their order; the built-in rules stay the default.
TEST(SiteProfile, PagesAreClassifiedByTheSitesRules)
{
    const std::vector<PageRule> rules = {{"Action=Confirm_Admin_Email", PageTag::Home},
                                         {"wp-login.php", PageTag::Login},
                                         {"post-new.php", PageTag::NewEntry},
                                         {"/wp-admin/", PageTag::Home}};
    EXPECT_EQ(ClassifyPage("http://h/wp-login.php", rules), "LOGIN");
    // The first matching rule in list order wins, and matching ignores case: the lower-case query
    // still matches the mixed-case rule placed before wp-login.php.
    EXPECT_EQ(ClassifyPage("http://h/wp-login.php?action=confirm_admin_email", rules), "HOME");
    EXPECT_EQ(ClassifyPage("http://h/wp-admin/post-new.php", rules), "NEWENTRY");
    EXPECT_EQ(ClassifyPage("http://h/wp-admin/", rules), "HOME");
    // No rule matches here, so the result is the address itself, lower-cased.
    EXPECT_EQ(ClassifyPage("http://h/GLogin.do", rules), "http://h/glogin.do");
    // The same address matches under the built-in profile's own rules.
    EXPECT_EQ(ClassifyPage("http://h/GLogin.do", builtInProfile().pages), "LOGIN");
}

} // namespace
