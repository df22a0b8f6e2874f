/*
 * Runs fetch() requests inside a web page, so they carry the session's cookies. For http and https
 * the page is a reading page placed at the first address's origin; other addresses use the page
 * shown. Each request gets a numbered slot in a page-global store that startFetch's script fills
 * when its answer comes. fetchAll keeps up to inFlight slots pending and collects the filled ones
 * through takeAnswers, which removes them. Between rounds it waits on the reading page's answer
 * signal or a timer.
 */
#include "browser/PageFetcher.h"

#include "browser/PageScript.h"
#include "browser/RequestPage.h"
#include "browser/ScriptText.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QUrl>
#include <algorithm>

// The reading page uses the given profile; answerCame only raises a flag that fetchAll checks
// before it waits.
PageFetcher::PageFetcher(QWebEngineProfile* profile, Evaluate evaluate)
    : m_evaluate(std::move(evaluate)), m_reader(std::make_unique<RequestPage>(profile, nullptr))
{
    QObject::connect(m_reader.get(), &RequestPage::answerCame, m_reader.get(),
                     [this] { m_answerCame = true; });
}

// Defined here, where RequestPage is a complete type, as the unique_ptr's deleter requires.
PageFetcher::~PageFetcher() = default;

// A request starts as soon as one under way is answered, so the site is never left idle
// waiting for the slowest of a group. The time limit counts from the last answer that came.
std::vector<std::optional<FetchAnswer>> PageFetcher::fetchAll(QWebEnginePage& shown,
                                                              const QStringList& urls,
                                                              const QMap<QString, QString>& headers,
                                                              int inFlight, int scriptTimeoutMs)
{
    // Each answer starts as nothing and stays so for a request that never started, timed out or
    // was lost with its page.
    std::vector<std::optional<FetchAnswer>> answers(std::size_t(urls.size()));
    // One page, chosen from the first address, serves every address; with no addresses or no page
    // placed in time, all answers stay nothing.
    QWebEnginePage* page =
        urls.isEmpty() ? nullptr : requestPage(shown, QUrl(urls.front()), scriptTimeoutMs);
    if (!page)
        return answers;
    QMap<QString, qsizetype> pending; // slot to the address's index
    qsizetype next = 0;
    QDeadlineTimer deadline(FetchTimeoutMs);
    while (next < urls.size() || !pending.isEmpty()) {
        // Tops the pending requests up to inFlight (at least one); a request whose script did not
        // start is skipped.
        for (; next < urls.size() && pending.size() < std::max(1, inFlight); ++next)
            if (const std::optional<QString> slot =
                    startFetch(*page, urls[next], headers, scriptTimeoutMs))
                pending.insert(*slot, next);
        // Empty here only once every address has been tried and none is pending, so continue ends
        // the loop.
        if (pending.isEmpty())
            continue;
        // Once no answer has come for FetchTimeoutMs, the requests still pending keep nothing.
        if (deadline.hasExpired())
            break;
        // Cleared before asking, so that an answer signalled while takeAnswers runs skips the wait
        // below.
        m_answerCame = false;
        const std::optional<QJsonObject> taken =
            takeAnswers(*page, pending.keys(), scriptTimeoutMs);
        // No answer from the page, or its store or a slot has gone: the rest stay nothing.
        if (!taken)
            break;
        for (auto answer = taken->begin(); answer != taken->end(); ++answer) {
            answers[std::size_t(pending.take(answer.key()))] =
                fetchAnswerOf(answer.value().toString());
            deadline.setRemainingTime(FetchTimeoutMs);
        }
        // Waits only when nothing was collected and no signal came; otherwise it asks again at
        // once.
        if (taken->isEmpty() && !m_answerCame)
            waitForAnswer(*page);
    }
    return answers;
}

// The reading page wakes the wait as an answer comes; the page shown cannot, and is asked again
// on a timer (as is the reading page, should its word be lost).
void PageFetcher::waitForAnswer(QWebEnginePage& page)
{
    QEventLoop round;
    QTimer::singleShot(FetchPollMs, &round, &QEventLoop::quit);
    // answerCame is connected only for the reading page, so the page shown always waits out the
    // full FetchPollMs.
    if (&page == m_reader.get())
        QObject::connect(m_reader.get(), &RequestPage::answerCame, &round, &QEventLoop::quit);
    round.exec();
}

// The reading page is put at the origin without a request: its document is the program's own
// blank one, and the session's cookies go with its requests as with the site's own pages'.
QWebEnginePage* PageFetcher::requestPage(QWebEnginePage& shown, const QUrl& address,
                                         int scriptTimeoutMs)
{
    if (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))
        return &shown;
    const QUrl origin = address
                            .adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery |
                                      QUrl::RemoveFragment)
                            .resolved(QUrl(QStringLiteral("/")));
    if (m_reader->url() == origin)
        return m_reader.get();
    bool placed = false;
    QEventLoop loop;
    const QMetaObject::Connection done =
        QObject::connect(m_reader.get(), &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
            placed = ok;
            loop.quit();
        });
    QTimer::singleShot(scriptTimeoutMs, &loop, &QEventLoop::quit);
    m_reader->setHtml(QStringLiteral("<!doctype html><title></title>"), origin);
    loop.exec();
    // The lambda refers to locals of this call, so it must not outlive it.
    QObject::disconnect(done);
    // A failed or timed-out load, or one that ended at another address, gives no page.
    if (!placed || m_reader->url() != origin)
        return nullptr;
    return m_reader.get();
}

std::optional<QString> PageFetcher::startFetch(QWebEnginePage& page, const QString& url,
                                               const QMap<QString, QString>& headers,
                                               int scriptTimeoutMs)
{
    QJsonObject requestHeaders;
    for (auto header = headers.begin(); header != headers.end(); ++header)
        requestHeaders.insert(header.key(), header.value());
    // Slots are numbered across all of this fetcher's calls, so requests made at different times
    // get different slots.
    const QString slot = QString::number(++m_fetches);
    // The slot is set to null before fetch starts, so takeAnswers can tell a pending slot (null)
    // from a gone one (absent). Success and failure both fill it with JSON text and then log
    // RequestPage::answerLine().
    const bool started = PageScript::isTrue(m_evaluate(
        page,
        QStringLiteral(
            "(function (slot, url, headers) {"
            "  var store = window.nameartFetches || (window.nameartFetches = {});"
            "  store[slot] = null;"
            "  fetch(url, {credentials: 'include', cache: 'no-store', headers: headers})"
            "    .then(function (r) { return r.text().then(function (body) {"
            "      var h = {}; r.headers.forEach(function (v, k) { h[k] = v; });"
            "      store[slot] = JSON.stringify({status: r.status, headers: h, body: body});"
            "    }); })"
            "    .catch(function (e) {"
            "      store[slot] = JSON.stringify({status: 0, error: String(e)}); })"
            "    .then(function () { console.log(%4); });"
            "  return true;"
            "})(%1, %2, %3)")
            .arg(ScriptText::literal(slot), ScriptText::literal(url),
                 QString::fromUtf8(QJsonDocument(requestHeaders).toJson(QJsonDocument::Compact)),
                 ScriptText::literal(RequestPage::answerLine())),
        scriptTimeoutMs));
    if (!started)
        return std::nullopt;
    return slot;
}

FetchAnswer PageFetcher::fetchAnswerOf(const QString& result)
{
    // Text that is not a JSON object gives an empty object: status 0 with an empty error, body and
    // headers.
    const QJsonObject answer = QJsonDocument::fromJson(result.toUtf8()).object();
    FetchAnswer fetched;
    fetched.status = answer.value(QStringLiteral("status")).toInt();
    fetched.error = answer.value(QStringLiteral("error")).toString();
    fetched.body = answer.value(QStringLiteral("body")).toString();
    const QJsonObject answerHeaders = answer.value(QStringLiteral("headers")).toObject();
    for (auto header = answerHeaders.begin(); header != answerHeaders.end(); ++header)
        fetched.headers.insert(header.key().toLower(), header.value().toString());
    return fetched;
}

// Until its answer comes a slot holds null; a slot that is not there at all means the page that
// made the request has gone (its slots go with it).
std::optional<QJsonObject> PageFetcher::takeAnswers(QWebEnginePage& page,
                                                    const QStringList& waiting, int scriptTimeoutMs)
{
    QJsonArray names;
    for (const QString& slot : waiting)
        names.append(slot);
    // Gives false when the store or any slot asked for is missing; otherwise gives a JSON object
    // of the filled slots, which are deleted from the store so that each answer is taken once.
    const auto value = m_evaluate(
        page,
        QStringLiteral("(function (store, slots) {"
                       "  if (!store) return false;"
                       "  var done = {};"
                       "  for (var i = 0; i < slots.length; ++i) {"
                       "    if (!(slots[i] in store)) return false;"
                       "    if (store[slots[i]] !== null) {"
                       "      done[slots[i]] = store[slots[i]]; delete store[slots[i]]; }"
                       "  }"
                       "  return JSON.stringify(done);"
                       "})(window.nameartFetches, %1)")
            .arg(QString::fromUtf8(QJsonDocument(names).toJson(QJsonDocument::Compact))),
        scriptTimeoutMs);
    // A false result or no answer in time is not a string, and ends collection in fetchAll.
    if (!value || value->typeId() != QMetaType::QString)
        return std::nullopt;
    return QJsonDocument::fromJson(value->toString().toUtf8()).object();
}
