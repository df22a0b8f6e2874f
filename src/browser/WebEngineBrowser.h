#pragma once

#include "browser/Browser.h"
#include "browser/LoadMatcher.h"

#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <memory>

class PageFetcher;
class QWebEngineLoadingInfo;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;
class ResourceFilter;
class SilentWebPage;

// The embedded browser over Qt WebEngine: a view placed in the window, showing one page of an
// off-the-record profile, so no cookie, cache entry or history outlives the program.
//
// DocumentComplete is raised once per finished top-level load (once for a page with frames),
// and only when the browser is idle again: a load that a new navigation replaces is folded into
// that one and raises nothing of its own.
//
// Requests (fetch, fetchAll) go out from a blank page of their own at the address's origin,
// with the same session: the page shown may load another document meanwhile (the blog editor
// opens while the friends are read), and its going away cancels none of them.
//
// Document operations run a short script in the page and wait for its answer in a local event
// loop, bounded by the script timeout. While one waits, the window's events keep being handled:
// a DocumentComplete handler (or any other) may run inside the wait and may itself call the
// browser; each call still ends with its own answer or its own timeout.
class WebEngineBrowser final : public Browser
{
    Q_OBJECT

public:
    // A page answers a script within milliseconds once the engine runs; the bound is for a
    // page whose only thread is held by a script of its own that does not end, and is seconds
    // so that a machine busy with other work does not fail a page that is merely slow. An
    // operation that reaches it reports no answer (answered() false), never a result.
    static constexpr int DefaultScriptTimeoutMs = 5000;
    // Reading back a value of megabytes waits for the page to lay it out first: about ten
    // seconds for twenty megabytes.
    static constexpr int ReadBackTimeoutMs = 60000;
    static constexpr int PendingNavigationGuardMs = 5000;
    // How often the page is asked whether the document asked for has come, once the engine has
    // reported an earlier load's finish in place of its own.
    static constexpr int DocumentWatchMs = 50;
    // A value longer than this goes to the page in pieces of this many UTF-16 units, each
    // piece one script with its own time limit.
    static constexpr int ValuePieceLength = 1 << 20;
    // A text area given a value longer than this shows it without wrapping its lines.
    static constexpr int LongTextLength = 1 << 16;

    // The view is a child widget of parent, and the browser a child object of parent: both go
    // with it. The window may move the view elsewhere; deleting the browser takes the view along.
    explicit WebEngineBrowser(QWidget* parent);
    ~WebEngineBrowser() override;

    void Navigate(const QString& url) override;
    bool Busy() const override;
    void setSilent(bool silent) override;
    bool silent() const override;
    void setSkipImages(bool skip) override;
    void loadImagesNow() override;
    QString LocationURL() const override;

    bool setValue(const QString& nameOrId, const QString& text) override;
    std::optional<TextDigest> valueDigest(const QString& nameOrId) override;
    std::optional<TextDigest> textDigest(const QString& expression, int timeoutMs) override;
    bool Click(const QString& nameOrId) override;
    std::optional<QStringList> submitForm(const FormFields& fields, const QString& submit) override;
    std::optional<int> Length() override;
    std::optional<QString> innerHtml(int index) override;
    std::optional<QString> elementText(const QString& selector) override;
    std::optional<FetchAnswer> fetch(const QString& url,
                                     const QMap<QString, QString>& headers) override;
    std::vector<std::optional<FetchAnswer>>
    fetchAll(const QStringList& urls, const QMap<QString, QString>& headers, int inFlight) override;
    bool setPageText(const QString& name, const QString& text) override;
    std::optional<QVariant> runScript(const QString& script, int timeoutMs) override;
    bool answered() const override { return m_answered; }

    int Top() const override;
    void setWidth(int width) override;
    void setHeight(int height) override;

    QWidget* widget() override;
    QList<QNetworkCookie> cookies() const override { return m_cookies; }

    // How long a document operation waits for the page's answer before it fails.
    void setScriptTimeout(int ms) { m_scriptTimeoutMs = ms; }

private:
    // The script's value, or nothing when the page did not answer in time or the script threw.
    std::optional<QVariant> evaluate(const QString& script);
    std::optional<QVariant> evaluate(const QString& script, int timeoutMs);
    std::optional<QVariant> evaluate(QWebEnginePage& page, const QString& script, int timeoutMs);
    bool evaluatesToTrue(const QString& script);
    void endPendingNavigation();
    void onLoadingChanged(const QWebEngineLoadingInfo& info);
    // A load's end, reported once: the images come back, the wait ends, a failure is said and
    // DocumentComplete is raised.
    void completeLoad(const LoadMatcher::Answer& load);
    // The page is asked about its document from a world of its own, which its scripts cannot
    // change.
    void askAboutDocument(unsigned poll);
    void onDocumentAnswer(unsigned poll, const QVariant& answer);
    void traceArrival(const QWebEngineLoadingInfo& info);
    bool sendValueInPieces(const QString& text);

    QWebEngineProfile* m_profile;
    ResourceFilter* m_filter;
    QPointer<QWebEngineView> m_view;
    // Kept as the profile's cookie store reports them: the store itself cannot be read back.
    QList<QNetworkCookie> m_cookies;
    SilentWebPage* m_page;
    std::unique_ptr<PageFetcher> m_fetcher;
    // Which finish is whose. Navigate makes the browser busy until the engine reports the load's
    // start, so that a caller who navigates and asks at once already sees it busy. A navigation
    // inside the same document reports no load at all: the address change ends the wait, and
    // failing that the guard does, so the browser never stays busy for a load that never comes.
    // The engine reports a load it has taken on within milliseconds, before any request goes
    // out; the guard waits for a report that will not come (a navigation the engine dropped),
    // and its bound is seconds so that a machine busy with other work does not end a real
    // load's wait early.
    LoadMatcher m_loads;
    QTimer m_pendingGuard;
    QTimer m_documentWatch;
    int m_scriptTimeoutMs = DefaultScriptTimeoutMs;
    bool m_answered = true;
    // Pictures load again once the next page has loaded.
    bool m_imagesAfterLoad = false;
};
