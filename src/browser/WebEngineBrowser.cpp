#include "browser/WebEngineBrowser.h"

#include "browser/PageFetcher.h"
#include "browser/PageScript.h"
#include "browser/ResourceFilter.h"
#include "browser/ScriptText.h"
#include "browser/SilentWebPage.h"
#include "browser/TaskTrace.h"

#include <QDateTime>
#include <QUrl>
#include <QWebEngineCookieStore>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

using ScriptText::elementByNameOrId;
using ScriptText::literal;

LoadFailure::Kind failureKind(QWebEngineLoadingInfo::ErrorDomain domain)
{
    switch (domain) {
    case QWebEngineLoadingInfo::HttpStatusCodeDomain:
        return LoadFailure::Kind::HttpStatus;
    case QWebEngineLoadingInfo::CertificateErrorDomain:
        return LoadFailure::Kind::Certificate;
    case QWebEngineLoadingInfo::ConnectionErrorDomain:
    case QWebEngineLoadingInfo::DnsErrorDomain:
    case QWebEngineLoadingInfo::HttpErrorDomain:
    case QWebEngineLoadingInfo::InternalErrorDomain:
        return LoadFailure::Kind::Network;
    default:
        return LoadFailure::Kind::Other;
    }
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// The engine folds a replaced load into its replacement under the replacement's address, give or
// take a fragment, a trailing slash or dot segments.
bool sameDocument(std::string_view asked, std::string_view finished)
{
    const auto same = QUrl::StripTrailingSlash | QUrl::NormalizePathSegments | QUrl::RemoveFragment;
    return QUrl(QString::fromUtf8(finished)).matches(QUrl(QString::fromUtf8(asked)), same);
}

std::string addressOf(const QUrl& url)
{
    return url.toString(QUrl::FullyEncoded).toStdString();
}

LoadMatcher::Finish finishOf(const QWebEngineLoadingInfo& info, bool loadingAgain)
{
    LoadMatcher::Finish finish{
        addressOf(info.url()), LoadMatcher::Outcome::Succeeded, {}, loadingAgain};
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadFailedStatus:
        finish.outcome = LoadMatcher::Outcome::Failed;
        finish.failure = LoadFailure{failureKind(info.errorDomain()), info.errorCode(),
                                     info.errorString().toStdString()};
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        finish.outcome = LoadMatcher::Outcome::Stopped;
        break;
    default:
        break;
    }
    return finish;
}

// What the page says of its document: [performance.timeOrigin, document.readyState,
// location.protocol].
std::optional<LoadMatcher::Document> documentOf(const QVariant& answer)
{
    const QVariantList values = answer.toList();
    if (values.size() != 3)
        return std::nullopt;
    return LoadMatcher::Document{values[0].toDouble(), values[1].toString().toStdString(),
                                 values[2].toString().toStdString()};
}

} // namespace

WebEngineBrowser::WebEngineBrowser(QWidget* parent)
    : Browser(parent), m_profile(new QWebEngineProfile(this)),
      m_filter(new ResourceFilter(m_profile)), m_view(new QWebEngineView(parent)),
      m_page(new SilentWebPage(m_profile, this)),
      m_fetcher(std::make_unique<PageFetcher>(
          m_profile, [this](QWebEnginePage& page, const QString& script,
                            int timeoutMs) { return evaluate(page, script, timeoutMs); })),
      m_loads(sameDocument)
{
    m_profile->setUrlRequestInterceptor(m_filter);
    m_view->setPage(m_page);
    m_pendingGuard.setSingleShot(true);
    m_pendingGuard.setInterval(PendingNavigationGuardMs);
    connect(&m_pendingGuard, &QTimer::timeout, this, &WebEngineBrowser::endPendingNavigation);
    m_documentWatch.setInterval(DocumentWatchMs);
    connect(&m_documentWatch, &QTimer::timeout, this, [this] {
        const LoadMatcher::Answer poll = m_loads.pollDue();
        if (poll.action == LoadMatcher::Action::PollNow)
            askAboutDocument(poll.navigation);
    });
    connect(m_page, &QWebEnginePage::loadStarted, this, &WebEngineBrowser::endPendingNavigation);
    connect(m_page, &QWebEnginePage::urlChanged, this, &WebEngineBrowser::endPendingNavigation);
    connect(m_page, &QWebEnginePage::urlChanged, this,
            [this] { emit NavigateComplete(LocationURL()); });
    QWebEngineCookieStore* store = m_profile->cookieStore();
    connect(store, &QWebEngineCookieStore::cookieAdded, this, [this](const QNetworkCookie& cookie) {
        m_cookies.removeIf(
            [&](const QNetworkCookie& kept) { return kept.hasSameIdentifier(cookie); });
        m_cookies.append(cookie);
    });
    connect(store, &QWebEngineCookieStore::cookieRemoved, this,
            [this](const QNetworkCookie& cookie) {
                m_cookies.removeIf(
                    [&](const QNetworkCookie& kept) { return kept.hasSameIdentifier(cookie); });
            });
    connect(m_page, &QWebEnginePage::loadingChanged, this, &WebEngineBrowser::onLoadingChanged);
    connect(m_page, &QWebEnginePage::loadProgress, this, &Browser::LoadProgress);
    connect(m_page, &SilentWebPage::questionShown, this, &Browser::QuestionShown);
}

WebEngineBrowser::~WebEngineBrowser()
{
    // The page must go before its profile, the first of this object's children.
    delete m_view;
    delete m_page;
    m_fetcher.reset();
}

void WebEngineBrowser::Navigate(const QString& url)
{
    const QUrl asked(url);
    m_loads.navigationAsked(addressOf(asked), double(QDateTime::currentMSecsSinceEpoch()));
    m_documentWatch.stop();
    m_pendingGuard.start();
    m_view->load(asked);
}

bool WebEngineBrowser::Busy() const
{
    return m_loads.busy() || m_page->isLoading();
}

void WebEngineBrowser::setSilent(bool silent)
{
    m_page->setSilent(silent);
}

bool WebEngineBrowser::silent() const
{
    return m_page->silent();
}

void WebEngineBrowser::setSkipImages(bool skip)
{
    m_filter->setSkipping(skip);
    // The filter still sees every picture the page asks for and turns each away, a round trip
    // per picture; a page that does not load its pictures asks for none. Loading them again
    // waits for the next page: turned on now, the page being left would fetch every picture it
    // held back.
    m_imagesAfterLoad = !skip;
    if (skip)
        m_page->settings()->setAttribute(QWebEngineSettings::AutoLoadImages, false);
}

// Turned on, the engine fetches the pictures the page shown held back.
void WebEngineBrowser::loadImagesNow()
{
    m_filter->setSkipping(false);
    m_imagesAfterLoad = false;
    m_page->settings()->setAttribute(QWebEngineSettings::AutoLoadImages, true);
}

QString WebEngineBrowser::LocationURL() const
{
    return m_page->url().toString(QUrl::FullyEncoded);
}

// A long value in a text area that wraps its lines leaves the page laying out one enormous
// paragraph: on text that mixes Latin and Chinese (a friend table of thousands of names) the
// engine's line breaker then keeps the page busy for minutes and it answers nothing more.
// Such a value is shown unwrapped, on lines of its own length, which lays out at once.
bool WebEngineBrowser::setValue(const QString& nameOrId, const QString& text)
{
    const bool longValue = text.size() > ValuePieceLength;
    if (longValue && !sendValueInPieces(text))
        return false;
    const QString value =
        longValue ? QStringLiteral("window.nameartPieces.join('')") : literal(text);
    return evaluatesToTrue(
        QStringLiteral("(function (e) {"
                       "  if (!e) return false;"
                       "  if (%3 && e.tagName == 'TEXTAREA') e.wrap = 'off';"
                       "  e.value = %2; delete window.nameartPieces; return true;"
                       "})(%1)")
            .arg(elementByNameOrId(nameOrId), value,
                 text.size() > LongTextLength ? QStringLiteral("true") : QStringLiteral("false")));
}

// Each piece is one script of bounded size: no single script call of a huge value runs into
// the time limit, and the page never has to parse a literal of tens of megabytes at once.
bool WebEngineBrowser::sendValueInPieces(const QString& text)
{
    if (!evaluatesToTrue(QStringLiteral("(window.nameartPieces = []).length == 0")))
        return false;
    for (qsizetype at = 0; at < text.size(); at += ValuePieceLength) {
        const QString piece = literal(QStringView(text).mid(at, ValuePieceLength));
        if (!evaluatesToTrue(QStringLiteral("window.nameartPieces.push(%1) > 0").arg(piece)))
            return false;
    }
    return true;
}

// The same hash as digestOf, over what the element holds.
std::optional<TextDigest> WebEngineBrowser::valueDigest(const QString& nameOrId)
{
    return textDigest(QStringLiteral("(function (e) { return e ? e.value : null; })(%1)")
                          .arg(elementByNameOrId(nameOrId)),
                      std::max(m_scriptTimeoutMs, ReadBackTimeoutMs));
}

// The same hash as digestOf, over the text the expression gives.
std::optional<TextDigest> WebEngineBrowser::textDigest(const QString& expression, int timeoutMs)
{
    const auto answer = evaluate(
        QStringLiteral("(function (v) {"
                       "  if (typeof v != 'string') return null;"
                       "  var h = %2;"
                       "  for (var i = 0; i < v.length; ++i)"
                       "    h = Math.imul(h ^ v.charCodeAt(i), %3) >>> 0;"
                       "  return v.length + ':' + h;"
                       "})(%1)")
            .arg(expression, QString::number(kDigestOffsetBasis), QString::number(kDigestPrime)),
        timeoutMs);
    if (!answer || answer->typeId() != QMetaType::QString)
        return std::nullopt;
    const QStringList parts = answer->toString().split(u':');
    bool lengthOk = false, hashOk = false;
    TextDigest digest;
    digest.length = parts.value(0).toULongLong(&lengthOk);
    digest.hash = parts.value(1).toUInt(&hashOk);
    if (parts.size() != 2 || !lengthOk || !hashOk)
        return std::nullopt;
    return digest;
}

bool WebEngineBrowser::Click(const QString& nameOrId)
{
    return evaluatesToTrue(
        QStringLiteral("(function (e) { if (!e) return false; e.click(); return true; })(%1)")
            .arg(elementByNameOrId(nameOrId)));
}

// A field the page has disabled would be left out of the submission: WordPress's login page
// disables its password field when it takes the field for hidden. The field is enabled again,
// as the user who types into it sees it.
std::optional<QStringList> WebEngineBrowser::submitForm(const FormFields& fields,
                                                        const QString& submit)
{
    QStringList steps;
    for (const auto& [nameOrId, text] : fields)
        steps << QStringLiteral("(function (e) {"
                                "  if (!e) return;"
                                "  e.disabled = false; e.value = %2; found.push(%3);"
                                "})(%1);")
                     .arg(elementByNameOrId(nameOrId), literal(text), literal(nameOrId));
    const auto answer =
        evaluate(QStringLiteral("(function () {"
                                "  var found = [];"
                                "  %1"
                                "  var submit = %2;"
                                "  if (submit) { found.push(%3); submit.click(); }"
                                "  return found.join('\\n');"
                                "})()")
                     .arg(steps.join(QString()), elementByNameOrId(submit), literal(submit)));
    if (!answer || answer->typeId() != QMetaType::QString)
        return std::nullopt;
    return answer->toString().split(u'\n', Qt::SkipEmptyParts);
}

std::optional<int> WebEngineBrowser::Length()
{
    const auto value = evaluate(QStringLiteral("document.getElementsByTagName('*').length"));
    if (!value || !isNumber(*value))
        return std::nullopt;
    return value->toInt();
}

std::optional<QString> WebEngineBrowser::innerHtml(int index)
{
    if (index < 0)
        return std::nullopt;
    const auto value = evaluate(QStringLiteral("(function (e) { return e ? e.innerHTML : null; })"
                                               "(document.getElementsByTagName('*')[%1])")
                                    .arg(index));
    if (!value || value->typeId() != QMetaType::QString)
        return std::nullopt;
    return value->toString();
}

std::optional<QString> WebEngineBrowser::elementText(const QString& selector)
{
    // An invalid selector throws, and a script that throws answers nothing.
    const auto value = evaluate(QStringLiteral("(function (e) { return e ? e.innerText : null; })"
                                               "(document.querySelector(%1))")
                                    .arg(literal(selector)));
    if (!value || value->typeId() != QMetaType::QString)
        return std::nullopt;
    return value->toString().simplified();
}

std::optional<FetchAnswer> WebEngineBrowser::fetch(const QString& url,
                                                   const QMap<QString, QString>& headers)
{
    return fetchAll({url}, headers, 1).front();
}

std::vector<std::optional<FetchAnswer>>
WebEngineBrowser::fetchAll(const QStringList& urls, const QMap<QString, QString>& headers,
                           int inFlight)
{
    return m_fetcher->fetchAll(*m_page, urls, headers, inFlight, m_scriptTimeoutMs);
}

bool WebEngineBrowser::setPageText(const QString& name, const QString& text)
{
    return sendValueInPieces(text) &&
           evaluatesToTrue(QStringLiteral("(window[%1] = window.nameartPieces.join(''),"
                                          " delete window.nameartPieces, true)")
                               .arg(literal(name)));
}

std::optional<QVariant> WebEngineBrowser::runScript(const QString& script, int timeoutMs)
{
    return evaluate(script, timeoutMs);
}

int WebEngineBrowser::Top() const
{
    return m_view ? m_view->y() : 0;
}

void WebEngineBrowser::setWidth(int width)
{
    if (m_view && width >= 0)
        m_view->resize(width, m_view->height());
}

void WebEngineBrowser::setHeight(int height)
{
    if (m_view && height >= 0)
        m_view->resize(m_view->width(), height);
}

QWidget* WebEngineBrowser::widget()
{
    return m_view;
}

std::optional<QVariant> WebEngineBrowser::evaluate(const QString& script)
{
    return evaluate(script, m_scriptTimeoutMs);
}

std::optional<QVariant> WebEngineBrowser::evaluate(const QString& script, int timeoutMs)
{
    return evaluate(*m_page, script, timeoutMs);
}

std::optional<QVariant> WebEngineBrowser::evaluate(QWebEnginePage& page, const QString& script,
                                                   int timeoutMs)
{
    PageScript::Answer answer = PageScript::run(page, script, timeoutMs);
    m_answered = answer.answered;
    return std::move(answer.value);
}

bool WebEngineBrowser::evaluatesToTrue(const QString& script)
{
    return PageScript::isTrue(evaluate(script));
}

void WebEngineBrowser::endPendingNavigation()
{
    m_loads.navigationUnderway();
    m_pendingGuard.stop();
}

// The engine raises loadFinished and then, for the same load, loadingChanged with the load's
// outcome; the finish is handled there, where the outcome is known. Only the top-level page is
// reported here: the failure of an image or a frame is not.
void WebEngineBrowser::onLoadingChanged(const QWebEngineLoadingInfo& info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        m_loads.loadStarted();
        return;
    }
    const LoadMatcher::Answer answer = m_loads.loadFinished(finishOf(info, m_page->isLoading()));
    if (answer.action == LoadMatcher::Action::StartPolling) {
        TaskTrace::line(QStringLiteral("earlier page finished after the next was asked for: %1")
                            .arg(info.url().toString(QUrl::FullyEncoded)));
        m_documentWatch.start();
    } else if (answer.action == LoadMatcher::Action::ReportLoad) {
        traceArrival(info);
        completeLoad(answer);
    }
}

void WebEngineBrowser::completeLoad(const LoadMatcher::Answer& load)
{
    m_loads.loadReported();
    m_documentWatch.stop();
    if (m_imagesAfterLoad) {
        m_imagesAfterLoad = false;
        m_page->settings()->setAttribute(QWebEngineSettings::AutoLoadImages, true);
    }
    m_pendingGuard.stop();
    if (load.error)
        emit NavigateError(QString::fromStdString(load.address), *load.error);
    emit DocumentComplete(LocationURL());
}

// Whether the document asked for was made after the navigation and has loaded.
void WebEngineBrowser::askAboutDocument(unsigned poll)
{
    QPointer<WebEngineBrowser> self(this);
    m_page->runJavaScript(
        QStringLiteral("[performance.timeOrigin, document.readyState, location.protocol]"),
        QWebEngineScript::ApplicationWorld, [self, poll](const QVariant& answer) {
            if (self)
                self->onDocumentAnswer(poll, answer);
        });
}

// The load is reported from an event of its own: the handlers of DocumentComplete ask the page
// things, which the engine does not answer while it is still handing over this answer.
void WebEngineBrowser::onDocumentAnswer(unsigned poll, const QVariant& answer)
{
    const LoadMatcher::Answer arrival = m_loads.documentAnswered(poll, documentOf(answer));
    if (arrival.action != LoadMatcher::Action::StopPolling)
        return;
    m_documentWatch.stop();
    QTimer::singleShot(0, this, [this, arrival] {
        const LoadMatcher::Answer load = m_loads.arrivalDue(arrival);
        if (load.action != LoadMatcher::Action::ReportLoad)
            return;
        TaskTrace::line(QStringLiteral("page arrived: %1  (its finish seen by watching the page)")
                            .arg(LocationURL()));
        completeLoad(load);
    });
}

// The engine tells a load's outcome, not the page's size: that comes from the page's own
// record of its navigation, asked for only while tracing.
void WebEngineBrowser::traceArrival(const QWebEngineLoadingInfo& info)
{
    if (!TaskTrace::enabled())
        return;
    const qint64 arrived = TaskTrace::now();
    QString status = QStringLiteral("ok");
    if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
        status =
            info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain
                ? QStringLiteral("HTTP %1").arg(info.errorCode())
                : QStringLiteral("failed (%1, %2)").arg(info.errorString()).arg(info.errorCode());
    const bool answered = m_answered;
    const auto record = evaluate(QStringLiteral(
        "(function (e) {"
        "  if (!e) return 'size unknown';"
        "  var ms = function (t) { return Math.round(t - e.startTime) + ' ms'; };"
        "  return e.encodedBodySize + ' bytes, ' + e.decodedBodySize + ' decoded, ' +"
        "    e.redirectCount + ' redirects; response in ' + ms(e.responseEnd) +"
        "    ', document ready ' + ms(e.domContentLoadedEventEnd) + ', loaded ' +"
        "    ms(e.loadEventEnd);"
        "})(performance.getEntriesByType('navigation')[0])"));
    m_answered = answered;
    TaskTrace::line(QStringLiteral("page arrived: %1  status %2  %3")
                        .arg(info.url().toString(QUrl::FullyEncoded), status,
                             record ? record->toString() : QStringLiteral("size unknown")),
                    arrived);
}
