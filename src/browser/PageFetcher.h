#pragma once

#include "browser/Browser.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QUrl;
class QWebEnginePage;
class QWebEngineProfile;
class RequestPage;

// Requests made as the site's own pages make them: from a page at the address's origin, with the
// session's cookies and the given request headers. They go out from a blank page of their own, so
// the page shown may load another document meanwhile and its going away cancels none of them.
//
// A script cannot wait for a request's promise: the page keeps each answer in a slot of its own,
// as one JSON text, and the slots are asked for until they hold one.
class PageFetcher
{
public:
    // How long an answer may take, and how often the page shown is asked for its answers.
    static constexpr int FetchTimeoutMs = 60000;
    static constexpr int FetchPollMs = 20;

    // Runs a script in a page and gives its value, or nothing when none came within timeoutMs.
    using Evaluate = std::function<std::optional<QVariant>(QWebEnginePage& page,
                                                           const QString& script, int timeoutMs)>;

    PageFetcher(QWebEngineProfile* profile, Evaluate evaluate);
    ~PageFetcher();

    // Browser::fetchAll, from shown for an address that has no origin to stand at (qrc:, file:).
    // Each script the page runs waits at most scriptTimeoutMs for its answer.
    std::vector<std::optional<FetchAnswer>> fetchAll(QWebEnginePage& shown, const QStringList& urls,
                                                     const QMap<QString, QString>& headers,
                                                     int inFlight, int scriptTimeoutMs);

private:
    // The page that requests of the address go out from: the reading page, once it stands at
    // the address's origin; the page shown for an address that has no such origin. Nothing when
    // the reading page could not be put there.
    QWebEnginePage* requestPage(QWebEnginePage& shown, const QUrl& address, int scriptTimeoutMs);
    // Waits a while for an answer to the requests under way from page.
    void waitForAnswer(QWebEnginePage& page);
    // Starts a request; the slot its answer will wait in, or nothing when the page did not take
    // it.
    std::optional<QString> startFetch(QWebEnginePage& page, const QString& url,
                                      const QMap<QString, QString>& headers, int scriptTimeoutMs);
    // The answers that have come among the waiting slots, taken off the page: slot to answer;
    // nothing when the page that made the requests has gone.
    std::optional<QJsonObject> takeAnswers(QWebEnginePage& page, const QStringList& waiting,
                                           int scriptTimeoutMs);
    static FetchAnswer fetchAnswerOf(const QString& result);

    Evaluate m_evaluate;
    // Never shown; blank, at the origin of the last requests.
    std::unique_ptr<RequestPage> m_reader;
    // Set as the reading page reports an answer; cleared before its answers are taken.
    bool m_answerCame = false;
    // Names the slot on the page where each request's answer waits to be picked up.
    unsigned m_fetches = 0;
};
