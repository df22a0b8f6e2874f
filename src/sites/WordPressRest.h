#pragma once

#include "browser/Browser.h"
#include "sites/WordPressPaging.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

// What the WordPress readers share: requests from the page the logged-in session shows, with
// the session's nonce (without it a request counts as anonymous), the site's refusals told in
// its own words, and a listing read page by page, a few pages at a time.
class WordPressRest
{
public:
    // Makes the message the task ends with from a reason and the address that failed.
    using Failed = std::function<QString(const QString& reason, const QString& url)>;

    // The most requests under way at once: enough to keep a site's workers busy, few enough not
    // to crowd out its other visitors.
    static constexpr int kInFlight = 4;
    // Pages asked for in one go, kInFlight of them at a time; their answers are taken (and the
    // progress told) between goes.
    static constexpr int kPagesAGo = 16;

    struct Answer
    {
        QString body;
        QString totalPages; // X-WP-TotalPages
        QString total;      // X-WP-Total
        std::optional<QString> failure;
    };

    WordPressRest(Browser& browser, Failed failed) : m_browser(browser), m_failed(std::move(failed))
    {
    }

    // Asks nonceAddress for the session's nonce, sent with every request from then on.
    std::optional<QString> openSession(const std::string& nonceAddress);
    // Asked before each request or go of requests: once it says no, the reading asks for nothing
    // more and ends with an empty failure, which no one is shown (the task that wanted it has
    // stopped).
    void setWanted(std::function<bool()> wanted) { m_wanted = std::move(wanted); }
    // The nonce of a session another reader opened.
    void setNonce(const QString& nonce) { m_nonce = nonce; }
    const QString& nonce() const { return m_nonce; }
    // Every answer but a 200 ends the reading: a route that is switched off answers 404, one
    // that refuses the session 401 or 403.
    Answer get(const std::string& address);

    using Take = std::function<std::optional<QString>(const QString& body, const QString& url)>;

    struct Listing
    {
        std::function<std::string(int page)> address; // of page, counted from 1
        int perPage = 100;
        // Told once the first page has said how large the listing is.
        std::function<void(const ListingSize&)> sized;
        // Told before each page is asked for (pages: 0 until known).
        std::function<void(int page, int pages)> asking;
        // Takes one page's answer in page order; what failed, or nothing.
        Take take;
    };
    // Reads every page of a listing: the first alone, as its headers say how many there are,
    // then the others kInFlight at a time, kPagesAGo to a go. The first failure ends it.
    std::optional<QString> read(const Listing& listing);

    // Reads these addresses kInFlight at a time, and takes their answers in order. The first
    // failure ends it.
    std::optional<QString> readAll(const QStringList& urls, const Take& take);

private:
    Answer answerOf(const QString& url, const std::optional<FetchAnswer>& answer) const;
    QString failed(const char* reason, const QString& url) const;
    QMap<QString, QString> sessionHeaders() const;
    bool wanted() const { return !m_wanted || m_wanted(); }

    Browser& m_browser;
    Failed m_failed;
    QString m_nonce;
    std::function<bool()> m_wanted;
};

// The site's own reason for a refusal, from WordPress's error body {"code": …, "message": …}:
// "message（code）", or empty when the body has no message.
QString wordPressRefusal(const QString& body);
