#pragma once

#include <string>

// One friend as the friend-list page gives it, in UTF-8: the account id, the decoded display
// name and the avatar image address (an ordinary URL), and the address of the friend's profile
// page when the site gives one (empty: the page writers link to the site's profile page by id).
// A guest is someone the site does not vouch for (a blog's commenter without an account): their
// link is marked as the visitors' own, as the site marks it.
struct FriendRecord
{
    std::string id;
    std::string name;
    std::string head;
    std::string link = {};
    bool guest = false;

    bool operator==(const FriendRecord&) const = default;
};
