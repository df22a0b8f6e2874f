#pragma once

#include "sites/WordPressMembers.h"
#include "sites/WordPressRest.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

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
    WordPressMembersReader(Browser& browser, Route route, QString account);

    // Told before each page of members is asked for (page counted from 1, pages once known).
    std::function<void(int page, int pages)> progress;
    // Set when only the commenters are drawn: their comments tell the members among them, so an
    // account that may read every comment but not list the members (an editor) reads no members
    // instead of being refused. An account that may do neither is refused, saying so.
    bool commentersOnly = false;

    // Asked before each request: once it says no, nothing more is asked for.
    void setWanted(std::function<bool()> wanted) { m_rest.setWanted(std::move(wanted)); }

    Result read();
    // The session's nonce, once read() has asked for it.
    const QString& nonce() const { return m_rest.nonce(); }

private:
    WordPressRest m_rest;
    Route m_route;
    QString m_account;
};
