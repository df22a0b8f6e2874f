#pragma once

#include "generate/PageMarkup.h"
#include "sites/FriendSource.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the task needs to know of a site: where its pages are, how its login form is filled and
// how a failed login shows, where the friends come from, how the blog editor is filled and where
// a friend's profile link points. What the task does with a site is one of a few kinds written
// in code; a profile only chooses the kinds and gives their parameters, so it never runs script
// of its own.
//
// A page is an absolute address ("http://friend.example/list.do") or a path ("/wp-login.php",
// "/?a=b"). Paths are joined to the base; absolute addresses keep their own host until a base is
// given by the user, which moves them all to its scheme and authority (the demo's simulated
// site serves every host of the real one on one port).

// How the login page tells that the account was refused.
enum class LoginFailureKind
{
    LoginPageAgain, // the login page comes back; the tenth load gives up
    Element,        // an element on the page after the submission holds the site's message
};

// Where the friend records come from.
enum class FriendsKind
{
    LastElementPayload, // the friend-list page's last element holds the payload
    WordpressMembers,   // the site's members through its REST route, page after page
};

// How the blog entry is filled.
enum class EditorKind
{
    FormFields,  // a title field and an editor field of a form, written and read back
    BlockEditor, // the block editor: one custom HTML block
    // WordPress's new-post page: the block editor, or the classic one where the page shows it
    WordPressPost,
};

// Where a friend's avatar links to in a generated page.
enum class ProfileLinkKind
{
    Template,   // linkTemplate with {host} and {id} filled in
    MemberLink, // the link the site gives with the member
};

// The classes of the task's pages, by their address.
enum class PageTag
{
    Login,
    Home,
    FriendList,
    Temp,
    NewEntry,
};

struct PageRule
{
    std::string contains; // matched case-insensitively, at the address's second character or later
    PageTag tag;

    bool operator==(const PageRule&) const = default;
};

struct LoginSettings
{
    std::string page;          // the login page
    std::string userField;     // the form's elements, by name or id
    std::string passwordField; //
    std::string submitElement; // clicked to submit
    LoginFailureKind failure = LoginFailureKind::LoginPageAgain;
    std::string failureElement; // Element: a selector, e.g. "#login_error"
    // The form's field naming the page the site opens once it accepts the login (optional).
    // When the friends come through REST routes it is given the new-entry page: the editor
    // then opens with the session while the friends are read.
    std::string nextField;

    bool operator==(const LoginSettings&) const = default;
};

struct FriendsSettings
{
    FriendsKind kind = FriendsKind::LastElementPayload;
    std::string page;      // LastElementPayload: the friend-list page
    std::string restRoute; // WordpressMembers: the members' route, e.g. "/wp/v2/users"
    int perPage = 100;     // WordpressMembers: members asked for a page
    std::string noncePage; // WordpressMembers: answers the session's REST nonce
    // WordpressMembers: the comments' route, e.g. "/wp/v2/comments"; empty: the default one
    std::string commentsRoute;
    // Where the friends come from unless the user chooses: members, commenters or both
    FriendSource source = FriendSource::Members;

    // Whether the user may choose among more than one source (a blog's members and commenters).
    bool offersSources() const { return kind == FriendsKind::WordpressMembers; }
    // Whether the friends are read from the page shown (its last element), or else through the
    // site's REST routes, whatever page is shown meanwhile.
    bool readFromPageShown() const { return kind == FriendsKind::LastElementPayload; }

    bool operator==(const FriendsSettings&) const = default;
};

struct EditorSettings
{
    EditorKind kind = EditorKind::FormFields;
    std::string page;       // the new-entry page
    std::string titleField; // FormFields: the title's element
    std::string bodyField;  // FormFields: the editor's element

    bool operator==(const EditorSettings&) const = default;
};

struct ProfileLinkSettings
{
    ProfileLinkKind kind = ProfileLinkKind::Template;
    std::string linkTemplate; // Template: "{host}" the base's authority, "{id}" the friend's id

    bool operator==(const ProfileLinkSettings&) const = default;
};

struct SiteProfile
{
    std::string id;   // what --profile NAME takes: the file name without its extension
    std::string name; // shown in the window
    std::string file; // where it was read from; empty for the built-in one
    std::string base; // scheme and authority, and a path the path pages are joined to

    LoginSettings login;
    FriendsSettings friends;
    EditorSettings editor;
    ProfileLinkSettings profileLink;
    // How the generated page is marked up: the original tables by default; a site whose pages
    // are shown under a theme's stylesheet asks for the fitted ones.
    PageMarkup pageMarkup = PageMarkup::Original;
    // Tested in order; the first match gives the page's tag.
    std::vector<PageRule> pages;

    bool operator==(const SiteProfile&) const = default;

    // Full addresses of the task's pages.
    std::string address(std::string_view page) const;
    std::string loginPage() const { return address(login.page); }
    std::string friendListPage() const { return address(friends.page); }
    std::string newEntryPage() const { return address(editor.page); }

    // The authority (host and port) of the base: {host} of the profile link.
    std::string host() const;
    // The profile link of a friend from the template; empty for MemberLink (the member's own
    // link is taken from the site).
    std::string profileLinkOf(std::string_view friendId) const;
};

// The site the tool was first written for, and the default: hosts www, friend and blog, the
// login form "email"/"password"/"submit" at /GLogin.do, the payload of /myfriendlistx.do, the
// fields Title and editor at /NewEntry.do and links to /profile.do?id=.
const SiteProfile& builtInProfile();
inline constexpr const char* kBuiltInProfileId = "renren";

// A base address as the user gives it: "http://HOST[:PORT][/PATH]", "https://…", or
// "HOST[:PORT]" (plain HTTP). Its parts, or nothing when it names no host.
struct BaseAddress
{
    std::string scheme;    // "http" or "https"
    std::string authority; // host[:port]
    std::string path;      // without a trailing "/"; empty for the root

    bool operator==(const BaseAddress&) const = default;
};
std::optional<BaseAddress> parseBaseAddress(std::string_view text);

// Whether two texts name one base: "http://h/" and "HTTP://h" do, and two texts naming none.
bool sameBase(std::string_view one, std::string_view other);

// The profile at the user's base: its base becomes that address, and every absolute page
// address moves to the base's scheme and authority, keeping its own path. An invalid base
// changes nothing.
SiteProfile withBase(SiteProfile profile, std::string_view base);
