#pragma once

#include "friends/FriendRecord.h"
#include "sites/WordPressFriends.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Browser;

// The friends of a WordPress site from the source chosen: its members, then, unless the
// members alone were asked for, the approved comments, merged into one friend list. A refusal
// of either route ends the reading: a members-only list is never passed off as complete.
class WordPressFriendsReader
{
public:
    struct Result
    {
        std::vector<FriendRecord> friends;
        std::optional<QString> failure;
    };

    struct Routes
    {
        std::string base;
        std::string membersRoute = kMembersRoute;
        int membersPerPage = kMembersPerPage;
        std::string nonceAddress; // restNonceAddress(base) when empty
        std::string commentsRoute = kCommentsRoute;
        int commentsPerPage = kCommentsPerPage;
    };

    WordPressFriendsReader(Browser& browser, Routes routes, FriendSource source, QString account)
        : m_browser(browser), m_routes(std::move(routes)), m_source(source),
          m_account(std::move(account))
    {
    }

    // The reading's progress, for the status bar.
    std::function<void(const QString&)> status;
    // Asked before each request: once it says no (the task has stopped), nothing more is asked
    // for and the reading ends with an empty failure.
    std::function<bool()> wanted;

    Result read();

private:
    Browser& m_browser;
    Routes m_routes;
    FriendSource m_source;
    QString m_account;
};
