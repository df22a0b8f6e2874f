#include "sites/WordPressCommentsReader.h"

#include "automation/TaskStatus.h"

WordPressCommentsReader::WordPressCommentsReader(Browser& browser, Route route,
                                                 const QString& nonce)
    : m_rest(browser, &TaskStatus::commentsFailed), m_route(std::move(route))
{
    m_rest.setNonce(nonce);
}

WordPressCommentsReader::Result WordPressCommentsReader::read()
{
    Result result;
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
        if (!page.error.empty())
            return TaskStatus::commentsFailed(QString::fromStdString(page.error), url);
        read += int(page.comments.size());
        std::move(page.comments.begin(), page.comments.end(), std::back_inserter(result.comments));
        if (progress)
            progress(read, total);
        return std::nullopt;
    };
    if (progress)
        progress(0, -1);
    if (std::optional<QString> failure = m_rest.read(listing))
        return {{}, failure};
    return result;
}
