#pragma once

#include "sites/WordPressComments.h"
#include "sites/WordPressRest.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Reads every approved comment of a WordPress site through its REST route, in the session a
// members reader opened (the edit context needs the administrator's rights), a few pages at a
// time.
class WordPressCommentsReader
{
public:
    struct Result
    {
        std::vector<WordPressComment> comments;
        std::optional<QString> failure; // naming the route, the reason and the site's own words
    };

    struct Route
    {
        std::string base;
        std::string route = kCommentsRoute;
        int perPage = kCommentsPerPage;
    };

    WordPressCommentsReader(Browser& browser, Route route, const QString& nonce);

    // Told as pages arrive: the comments read so far and the total (-1 until the site says).
    std::function<void(int read, int total)> progress;

    // Asked before each request: once it says no, nothing more is asked for.
    void setWanted(std::function<bool()> wanted) { m_rest.setWanted(std::move(wanted)); }

    // Every approved comment, without its link and avatar.
    Result read();
    // Gives the comments with these ids their link and avatar, asked for a page of ids at a
    // time. A comment the site no longer lists keeps neither.
    std::optional<QString> readDetails(std::vector<WordPressComment>& comments,
                                       const std::vector<std::string>& ids);

private:
    WordPressRest m_rest;
    Route m_route;
};
