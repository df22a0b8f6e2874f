#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The members of a WordPress site as its REST route /wp/v2/users lists them, one page of JSON
// at a time. The answers are untrusted input: whatever they hold, reading them ends with
// members or with a reason, never with a crash.

// The members' route, and the most members it gives in one page.
inline constexpr const char* kMembersRoute = "/wp/v2/users";
inline constexpr int kMembersPerPage = 100;

// One member as the page writers need it, in UTF-8: the account id, the display name with its
// character references decoded, the largest avatar and the member's own page.
struct WordPressMember
{
    std::string id;
    std::string name;
    std::string head;
    std::string link;

    bool operator==(const WordPressMember&) const = default;
};

struct MembersPage
{
    std::vector<WordPressMember> members; // in the order the site lists them
    std::string error; // why the page could not be read, for the user; empty when it could
};

// The members in one page of the route's answer (a JSON array of users).
MembersPage parseMembersPage(std::string_view json);

// The page count from the answer's X-WP-TotalPages header: a whole number of at least 1, or
// nothing when the header is missing or malformed.
std::optional<int> parseTotalPages(std::string_view header);

// The route's address for page (counted from 1), perPage members a page, with only the fields
// read, reached as ?rest_route= so that it answers on a site without pretty links. base is the
// site's address, with or without a final slash.
std::string membersPageAddress(std::string_view base, std::string_view route, int perPage,
                               int page);

// What the account that is logged in may do, from /wp/v2/users/me?context=edit.
struct AccountRights
{
    bool known = false;            // the answer was a user with capabilities
    bool listUsers = false;        // may list every member, not only those with published posts
    bool moderateComments = false; // may read every comment in the edit context
};

AccountRights parseAccountRights(std::string_view json);
std::string currentUserAddress(std::string_view base, std::string_view route);
// Where a logged-in page gets the nonce that makes a REST call count as the session's.
std::string restNonceAddress(std::string_view base);
