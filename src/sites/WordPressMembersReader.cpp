/*
 * Opens the session, checks what the logged-in account may do, then pages through the members
 * route; the comments reader later reuses the nonce this session yields. The steps must run in
 * this order, because the rights request and the listing both depend on the opened session.
 */
#include "sites/WordPressMembersReader.h"

#include "sites/ReadingStatus.h"

WordPressMembersReader::WordPressMembersReader(Browser& browser, Route route, QString account)
    : m_rest(browser, &ReadingStatus::membersFailed), m_route(std::move(route)),
      m_account(std::move(account))
{
    // An empty nonce address falls back to the admin-ajax nonce route under base.
    if (m_route.nonceAddress.empty())
        m_route.nonceAddress = restNonceAddress(m_route.base);
}

WordPressMembersReader::Result WordPressMembersReader::read()
{
    if (std::optional<QString> failure = m_rest.openSession(m_route.nonceAddress))
        return {{}, failure};

    const std::string meAddress = currentUserAddress(m_route.base, m_route.route);
    const WordPressRest::Answer me = m_rest.get(meAddress);
    if (me.failure)
        return {{}, me.failure};
    const AccountRights rights = parseAccountRights(me.body.toStdString());
    if (!rights.known)
        return {{},
                ReadingStatus::membersFailed(
                    QCoreApplication::translate("WordPressMembersReader", "回答中没有账号的权限"),
                    QString::fromStdString(meAddress))};
    // For a Commenters list without the right to list users, moderating comments is enough: the
    // result is empty with no failure, so the comments can still be read. Without that right, the
    // account can read neither.
    if (!rights.listUsers && commentersOnly)
        return {{},
                rights.moderateComments
                    ? std::nullopt
                    : std::optional<QString>(ReadingStatus::commentsNotReadable(m_account))};
    if (!rights.listUsers)
        return {{}, ReadingStatus::membersNotListable(m_account)};

    Result result;
    WordPressRest::Listing listing;
    listing.perPage = m_route.perPage;
    listing.address = [this](int page) {
        return membersPageAddress(m_route.base, m_route.route, m_route.perPage, page);
    };
    listing.asking = progress;
    listing.take = [&result](const QString& body, const QString& url) -> std::optional<QString> {
        MembersPage members = parseMembersPage(body.toStdString());
        if (!members.error.empty())
            return ReadingStatus::membersFailed(QString::fromStdString(members.error), url);
        // Members are appended page after page in the site's order; a page that cannot be parsed
        // ends the reading and drops the pages before it.
        result.members.insert(result.members.end(), members.members.begin(), members.members.end());
        return std::nullopt;
    };
    if (std::optional<QString> failure = m_rest.read(listing))
        return {{}, failure};
    return result;
}
