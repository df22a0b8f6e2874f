/*
 * Pages through the comments route with WordPressRest, in the session whose nonce the constructor
 * installs, and later fetches links and avatars for chosen comments. read gathers every approved
 * comment page by page and reports progress as each page is parsed. readDetails sends the ids in
 * batches no larger than a page and writes each answer's link and avatar back into the caller's
 * comments through pointers, so that vector must not grow or shrink while it runs.
 */
#include "sites/WordPressCommentsReader.h"

#include "sites/ReadingStatus.h"

#include <algorithm>
#include <map>

WordPressCommentsReader::WordPressCommentsReader(Browser& browser, Route route,
                                                 const QString& nonce)
    : m_rest(browser, &ReadingStatus::commentsFailed), m_route(std::move(route))
{
    m_rest.setNonce(nonce);
}

WordPressCommentsReader::Result WordPressCommentsReader::read()
{
    Result result;
    // Stays -1 until the listing reports its size through sized; progress passes it on as is.
    int total = -1;
    int read = 0;
    WordPressRest::Listing listing;
    listing.perPage = m_route.perPage;
    listing.address = [this](int page) {
        return commentsPageAddress(m_route.base, m_route.route, m_route.perPage, page);
    };
    listing.sized = [&total](const ListingSize& size) { total = size.total; };
    listing.take = [&](const QString& body, const QString& url) -> std::optional<QString> {
        CommentsPage page = parseCommentsPage(body.toStdString());
        // One unreadable page ends the listing with a failure naming its address, and the comments
        // of earlier pages are dropped with it.
        if (!page.error.empty())
            return ReadingStatus::commentsFailed(QString::fromStdString(page.error), url);
        read += int(page.comments.size());
        std::move(page.comments.begin(), page.comments.end(), std::back_inserter(result.comments));
        if (progress)
            progress(read, total);
        return std::nullopt;
    };
    // Announces the start before any request, with nothing read and no total.
    if (progress)
        progress(0, -1);
    if (std::optional<QString> failure = m_rest.read(listing))
        return {{}, failure};
    return result;
}

std::optional<QString> WordPressCommentsReader::readDetails(std::vector<WordPressComment>& comments,
                                                            const std::vector<std::string>& ids)
{
    QStringList urls;
    // At least 1, so a zero or negative perPage cannot stall the loop; 250 ids at 100 a page make
    // three requests of 100, 100 and 50.
    const std::size_t perPage = std::size_t(std::max(1, m_route.perPage));
    for (std::size_t first = 0; first < ids.size(); first += perPage) {
        const std::vector<std::string> some(
            ids.begin() + std::ptrdiff_t(first),
            ids.begin() + std::ptrdiff_t(std::min(ids.size(), first + perPage)));
        urls << QString::fromStdString(commentDetailsAddress(m_route.base, m_route.route, some));
    }
    std::map<std::string, WordPressComment*> byId;
    // When two comments share an id, the later one in the vector is the one that receives the
    // details.
    for (WordPressComment& comment : comments)
        byId[comment.id] = &comment;
    return m_rest.readAll(
        urls, [&](const QString& body, const QString& url) -> std::optional<QString> {
            const CommentsPage page = parseCommentsPage(body.toStdString());
            if (!page.error.empty())
                return ReadingStatus::commentsFailed(QString::fromStdString(page.error), url);
            for (const WordPressComment& details : page.comments)
                if (const auto found = byId.find(details.id); found != byId.end()) {
                    found->second->link = details.link;
                    found->second->head = details.head;
                }
            return std::nullopt;
        });
}
