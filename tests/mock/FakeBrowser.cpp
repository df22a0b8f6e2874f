/*
 * Implements a scripted Browser for tests. Navigate queues an address in m_pending. completeLoad,
 * scheduled from the event loop when autoComplete is set or called by the test, takes the oldest
 * address, resolves it through pageFor and failureFor, and raises NavigateComplete or
 * NavigateError, then DocumentComplete. commitLoad can make the page current early while the load
 * stays pending, and m_committed keeps completeLoad from raising NavigateComplete a second time.
 * Operations on the page give the userTurn or pageTurn hook its turn first, check unanswered and
 * the page's element names, and record what they did in the public lists; values and pageTexts are
 * cleared whenever another page becomes current.
 */
#include "FakeBrowser.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <utility>

// The widget starts out owned here, and the destructor gives it up once a window has become its
// parent.
FakeBrowser::FakeBrowser() : m_ownedWidget(std::make_unique<QWidget>())
{
    m_widget = m_ownedWidget.get();
    m_widget->setFocusPolicy(Qt::StrongFocus); // as a browser view takes the focus
}

FakeBrowser::~FakeBrowser()
{
    // A window that took the widget as its child deletes it itself.
    if (m_ownedWidget && m_ownedWidget->parent())
        m_ownedWidget.release();
}

FakePage FakeBrowser::pageAt(const QString& url) const
{
    // The page always reports the address it was loaded from when pageFor is unset or leaves url
    // empty: with no pageFor, "a.test" gives a page with url "a.test", no elements and length 1.
    FakePage page = pageFor ? pageFor(url) : FakePage{};
    if (page.url.isEmpty())
        page.url = url;
    return page;
}

void FakeBrowser::Navigate(const QString& url)
{
    // onNavigate sees the address before it is recorded or queued.
    if (onNavigate)
        onNavigate(url);
    navigations << url;
    // skipImages is sampled now, so a test can check the setting each requested navigation started
    // with.
    skipImagesAtNavigation << skipImages;
    m_pending << url;
    // The load finishes on a later pass of the event loop and never inside Navigate, so a caller
    // can connect to the signals after calling it.
    if (autoComplete)
        QTimer::singleShot(0, this, &FakeBrowser::completeLoad);
}

void FakeBrowser::commitLoad()
{
    // A second call for the same load does nothing, so NavigateComplete is raised once; m_pending
    // is left alone, so Busy() stays true.
    if (m_pending.isEmpty() || m_committed)
        return;
    m_committed = true;
    m_page = pageAt(m_pending.front());
    values.clear();
    pageTexts.clear();
    emit NavigateComplete(m_page.url);
}

void FakeBrowser::completeLoad()
{
    if (m_pending.isEmpty())
        return;
    const QString url = m_pending.takeFirst();
    // Reads and clears the flag in one step, so the next pending load starts uncommitted.
    const bool committed = std::exchange(m_committed, false);
    const std::optional<LoadFailure> failure = failureFor ? failureFor(url) : std::nullopt;
    // A committed load already made its page current; only a failure replaces it. The error page
    // has no elements, so setValue and Click on it return false.
    if (failure || !committed) {
        m_page = failure ? FakePage{url, {}, QStringLiteral("<h2>error</h2>")} : pageAt(url);
        values.clear();
        pageTexts.clear();
    }
    if (failure)
        emit NavigateError(url, *failure);
    else if (!committed)
        emit NavigateComplete(m_page.url);
    // Raised for every completed load, failed ones included, after NavigateError or
    // NavigateComplete.
    emit DocumentComplete(m_page.url);
}

void FakeBrowser::showPage(const FakePage& page)
{
    // Leaves m_pending and m_committed alone, so a load still pending later completes over this
    // page.
    m_page = page;
    values.clear();
    pageTexts.clear();
    emit DocumentComplete(m_page.url);
}

void FakeBrowser::setSilent(bool silent)
{
    // Counts every call, including those that leave the setting unchanged.
    ++silentWrites;
    m_silent = silent;
}

void FakeBrowser::takePageTurn()
{
    // pageTurn gets values by reference and may change or remove what the task wrote before the
    // operation runs.
    if (pageTurn)
        pageTurn(values);
}

bool FakeBrowser::setValue(const QString& nameOrId, const QString& text)
{
    takeUserTurn("setValue", nameOrId);
    takePageTurn();
    // An unanswered element makes answered() false. A missing element returns false with
    // answered() true, so a caller can tell a silent page from an absent element.
    m_answered = !unanswered.contains(nameOrId);
    if (!m_answered || !m_page.elements.contains(nameOrId))
        return false;
    values[nameOrId] = storedValue ? storedValue(nameOrId, text) : text;
    return true;
}

std::optional<TextDigest> FakeBrowser::valueDigest(const QString& nameOrId)
{
    if (!m_page.elements.contains(nameOrId))
        return std::nullopt;
    // Reads the current value without any turn and without touching answered(); an element on the
    // page that was never written digests an empty string.
    return digestOf(values.value(nameOrId).toStdU16String());
}

bool FakeBrowser::Click(const QString& nameOrId)
{
    // A click gives only the page its turn, not the user.
    takePageTurn();
    m_answered = !unanswered.contains(nameOrId);
    if (!m_answered || !m_page.elements.contains(nameOrId))
        return false;
    click(nameOrId);
    return true;
}

std::optional<QStringList> FakeBrowser::submitForm(const FormFields& fields, const QString& submit)
{
    takePageTurn();
    // One unanswered name, the submit button or any field, makes the whole call answer nothing
    // before anything is written.
    m_answered = !unanswered.contains(submit) &&
                 std::none_of(fields.begin(), fields.end(), [this](const auto& field) {
                     return unanswered.contains(field.first);
                 });
    if (!m_answered)
        return std::nullopt;
    QStringList found;
    // Fields not on the page are skipped. With fields a and x, and only a and s on the page,
    // submitting s returns ["a", "s"].
    for (const auto& [nameOrId, text] : fields) {
        if (!m_page.elements.contains(nameOrId))
            continue;
        values[nameOrId] = storedValue ? storedValue(nameOrId, text) : text;
        found << nameOrId;
    }
    if (m_page.elements.contains(submit)) {
        found << submit;
        click(submit);
    }
    return found;
}

void FakeBrowser::takeUserTurn(const char* call, const QString& about)
{
    if (userTurn)
        userTurn(QString::fromLatin1(call), about);
}

void FakeBrowser::click(const QString& nameOrId)
{
    clicks << nameOrId;
    // The values at the moment of the click are recorded as what the submitted form sent.
    submissions << values;
    if (clickLeadsTo) {
        const QString next = clickLeadsTo(nameOrId);
        if (!next.isEmpty()) {
            // A click's navigation is not one the task asked for: keep it out of navigations.
            m_pending << next;
            if (autoComplete)
                QTimer::singleShot(0, this, &FakeBrowser::completeLoad);
        }
    }
}

std::optional<int> FakeBrowser::Length()
{
    // A page length below 1 counts as no answer.
    if (m_page.length < 1)
        return std::nullopt;
    return m_page.length;
}

std::optional<QString> FakeBrowser::innerHtml(int index)
{
    // Only the last index holds HTML: with length 3, only index 2 answers.
    if (index != m_page.length - 1)
        return std::nullopt;
    return m_page.lastElementHtml;
}

std::optional<QString> FakeBrowser::elementText(const QString& selector)
{
    if (!m_page.texts.contains(selector))
        return std::nullopt;
    return m_page.texts.value(selector);
}

std::optional<FetchAnswer> FakeBrowser::fetch(const QString& url,
                                              const QMap<QString, QString>& headers)
{
    takeUserTurn("fetch", url);
    // The address is recorded after the user's turn and before fetchAnswer is asked, so it stays
    // in fetches even when nothing answers.
    fetches << url;
    return fetchAnswer ? fetchAnswer(url, headers) : std::nullopt;
}

std::vector<std::optional<FetchAnswer>>
FakeBrowser::fetchAll(const QStringList& urls, const QMap<QString, QString>& headers, int inFlight)
{
    fetchBatches << urls;
    fetchesInFlight << inFlight;
    // Only the batch and its in-flight limit are recorded here; the base class produces the
    // answers.
    return Browser::fetchAll(urls, headers, inFlight);
}

bool FakeBrowser::setPageText(const QString& name, const QString& text)
{
    takeUserTurn("setPageText", name);
    // Always succeeds; the variable reaches scriptAnswer until another page becomes current.
    pageTexts[name] = text;
    return true;
}

std::optional<QVariant> FakeBrowser::runScript(const QString& script, int timeoutMs)
{
    takeUserTurn("runScript", script);
    scripts << script;
    // A script given less time than the page is busy gets nothing, even when scriptAnswer would
    // answer; it is recorded either way. With pageBusyMs 5000 and timeoutMs 2000, the result is
    // empty.
    if (timeoutMs < pageBusyMs)
        return std::nullopt;
    return scriptAnswer ? scriptAnswer(script, pageTexts) : std::nullopt;
}

int FakeBrowser::Top() const
{
    return m_widget->y();
}

void FakeBrowser::setWidth(int width)
{
    m_widget->resize(width, m_widget->height());
}

void FakeBrowser::setHeight(int height)
{
    // A negative height is ignored, while setWidth passes any width through.
    if (height >= 0)
        m_widget->resize(m_widget->width(), height);
}
