#pragma once

#include "sites/WordPressMembers.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class Browser;

// Reads every member of a WordPress site through its REST route, from a page of the site that
// the logged-in session shows: the session's nonce first (without it a request counts as
// anonymous), then whether the account may list every member, then the members page by page.
class WordPressMembersReader
{
public:
    struct Result
    {
        std::vector<WordPressMember> members;
        std::optional<QString> failure; // for the user, naming the step, the reason and the address
    };

    // Where the members are: the site's address, the route and the page that answers the nonce.
    struct Route
    {
        std::string base;
        std::string route = kMembersRoute;
        int perPage = kMembersPerPage;
        std::string nonceAddress; // restNonceAddress(base) when empty
    };

    // account: the login name, as the messages name it.
    WordPressMembersReader(Browser& browser, Route route, QString account)
        : m_browser(browser), m_route(std::move(route)), m_account(std::move(account))
    {
        if (m_route.nonceAddress.empty())
            m_route.nonceAddress = restNonceAddress(m_route.base);
    }

    // Told before each page of members is asked for (page counted from 1, pages once known).
    std::function<void(int page, int pages)> progress;

    Result read();

private:
    struct Answer
    {
        QString body;
        QString totalPages;
        std::optional<QString> failure;
    };
    Answer get(const std::string& address);

    Browser& m_browser;
    Route m_route;
    QString m_account;
    QString m_nonce;
};
