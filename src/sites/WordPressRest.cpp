/*
 * Makes WordPress REST requests through the browser. get sends one request with the session's
 * nonce header, and answerOf turns the fetch result into the body and paging headers or a failure
 * message. read fetches page 1 alone for the listing's size, then the remaining pages in goes
 * through readAll. openSession stores the nonce that sessionHeaders adds to every later request.
 * Every request or go first asks wanted(), and a no becomes an empty but present failure.
 */
#include "sites/WordPressRest.h"

#include "browser/Browser.h"
#include "browser/LoadFailure.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>

namespace {

// A site's message is shown in the status bar: a long one is cut.
constexpr int kLongestRefusal = 300;

} // namespace

QString wordPressRefusal(const QString& body)
{
    // A body that is not a JSON object gives an empty object, so message is empty and no refusal
    // is returned.
    const QJsonObject error = QJsonDocument::fromJson(body.toUtf8()).object();
    QString message = error.value(QStringLiteral("message")).toString().simplified();
    if (message.isEmpty())
        return {};
    if (message.size() > kLongestRefusal)
        message = message.left(kLongestRefusal) + QStringLiteral("…");
    const QString code = error.value(QStringLiteral("code")).toString().simplified();
    if (code.isEmpty())
        return message;
    // The code is cut to the same length as the message but gets no ellipsis. Message "Sorry" and
    // code "rest_forbidden" give "Sorry（rest_forbidden）".
    return QStringLiteral("%1（%2）").arg(message, code.left(kLongestRefusal));
}

std::optional<QString> WordPressRest::openSession(const std::string& nonceAddress)
{
    const Answer nonce = get(nonceAddress);
    if (nonce.failure)
        return nonce.failure;
    m_nonce = nonce.body.trimmed();
    return std::nullopt;
}

WordPressRest::Answer WordPressRest::get(const std::string& address)
{
    // The failure is set but empty, so callers stop reading and the caller shows nothing.
    if (!wanted())
        return {{}, {}, {}, QString()};
    const QString url = QString::fromStdString(address);
    return answerOf(url, m_browser.fetch(url, sessionHeaders()));
}

QString WordPressRest::failed(const char* reason, const QString& url) const
{
    return m_failed(QCoreApplication::translate("WordPressRest", reason), url);
}

WordPressRest::Answer WordPressRest::answerOf(const QString& url,
                                              const std::optional<FetchAnswer>& answer) const
{
    if (!answer)
        return {{}, {}, {}, failed(QT_TRANSLATE_NOOP("WordPressRest", "网站没有应答"), url)};
    // Status 0 carries no HTTP status, so the fetch's own error text is reported instead.
    if (answer->status == 0)
        return {
            {},
            {},
            {},
            m_failed(
                QCoreApplication::translate("WordPressRest", "网络错误（%1）").arg(answer->error),
                url)};
    if (answer->status != 200) {
        const LoadFailure failure{LoadFailure::Kind::HttpStatus, answer->status, {}};
        QString reason = QString::fromStdString(loadFailureReason(failure));
        const QString refusal = wordPressRefusal(answer->body);
        if (!refusal.isEmpty())
            reason =
                QCoreApplication::translate("WordPressRest", "%1，网站说：%2").arg(reason, refusal);
        return {{}, {}, {}, m_failed(reason, url)};
    }
    return {answer->body, answer->headers.value(QStringLiteral("x-wp-totalpages")),
            answer->headers.value(QStringLiteral("x-wp-total")), std::nullopt};
}

std::optional<QString> WordPressRest::read(const Listing& listing)
{
    if (listing.asking)
        listing.asking(1, 0);
    const QString firstUrl = QString::fromStdString(listing.address(1));
    const Answer first = get(listing.address(1));
    if (first.failure)
        return first.failure;
    const std::optional<ListingSize> size =
        listingSize(first.totalPages.toStdString(), first.total.toStdString(), listing.perPage);
    if (!size)
        return failed(QT_TRANSLATE_NOOP("WordPressRest", "回答中没有总页数（X-WP-TotalPages）"),
                      firstUrl);
    if (listing.sized)
        listing.sized(*size);
    if (std::optional<QString> failure = listing.take(first.body, firstUrl))
        return failure;

    // With 40 pages, the goes cover pages 2–17, 18–33 and 34–40. Each go's answers are all taken
    // before the next go is asked for.
    for (int next = 2; next <= size->pages; next += kPagesAGo) {
        QStringList urls;
        for (int page = next; page <= std::min(size->pages, next + kPagesAGo - 1); ++page) {
            if (listing.asking)
                listing.asking(page, size->pages);
            urls << QString::fromStdString(listing.address(page));
        }
        if (std::optional<QString> failure = readAll(urls, listing.take))
            return failure;
    }
    return std::nullopt;
}

std::optional<QString> WordPressRest::readAll(const QStringList& urls, const Take& take)
{
    if (!wanted())
        return QString();
    const std::vector<std::optional<FetchAnswer>> answers =
        m_browser.fetchAll(urls, sessionHeaders(), kInFlight);
    // When there are fewer answers than urls, a url with no answer is treated as the site not
    // replying.
    for (int k = 0; k < urls.size(); ++k) {
        const Answer answer =
            answerOf(urls[k], k < int(answers.size()) ? answers[k] : std::nullopt);
        if (answer.failure)
            return answer.failure;
        if (std::optional<QString> failure = take(answer.body, urls[k]))
            return failure;
    }
    return std::nullopt;
}

QMap<QString, QString> WordPressRest::sessionHeaders() const
{
    QMap<QString, QString> headers;
    // Before openSession or setNonce the nonce is empty, so no X-WP-Nonce header is sent.
    if (!m_nonce.isEmpty())
        headers.insert(QStringLiteral("X-WP-Nonce"), m_nonce);
    return headers;
}
