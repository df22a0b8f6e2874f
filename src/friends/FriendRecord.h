#pragma once

#include <string>

// One friend as the friend-list page gives it, in UTF-8: the account id, the decoded display
// name and the avatar image address (an ordinary URL), and the address of the friend's profile
// page when the site gives one (empty: the page writers link to the site's profile page by id).
struct FriendRecord
{
    std::string id;
    std::string name;
    std::string head;
    std::string link = {};

    bool operator==(const FriendRecord&) const = default;
};
