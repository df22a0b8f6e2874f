/*
 * Describes a WordPress site at a base the caller gives: its login page and form fields, members
 * read from the REST users route 100 per page after a nonce page is fetched, the new-post editor,
 * and which addresses mark which pages.
 */
#pragma once

#include "sites/SiteProfile.h"

#include <string>

// A WordPress site as its profile describes it, at base.
inline SiteProfile wordPressProfileAt(const std::string& base)
{
    SiteProfile profile;
    profile.id = "wordpress";
    profile.name = "WordPress";
    profile.base = base;
    // A failed login shows as the #login_error element on the page.
    profile.login = {"/wp-login.php",           "log",          "pwd", "wp-submit",
                     LoginFailureKind::Element, "#login_error", ""};
    profile.friends.kind = FriendsKind::WordpressMembers;
    profile.friends.restRoute = "/wp/v2/users";
    profile.friends.perPage = 100;
    profile.friends.noncePage = "/wp-admin/admin-ajax.php?action=rest-nonce";
    profile.editor.kind = EditorKind::WordPressPost;
    profile.editor.page = "/wp-admin/post-new.php";
    profile.profileLink.kind = ProfileLinkKind::MemberLink;
    profile.pageMarkup = PageMarkup::Fitted;
    profile.pages = {{"wp-login.php", PageTag::Login},
                     {"post-new.php", PageTag::NewEntry},
                     {"/wp-admin/", PageTag::Home}};
    return profile;
}
