#pragma once

#include "browser/Browser.h"

#include <QMap>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

// A page as the fake browser shows it: its address, the names of its form elements and the
// inner HTML of its last element; the texts its elements show, by CSS selector.
struct FakePage
{
    QString url;
    QStringList elements;
    QString lastElementHtml;
    int length = 1;
    QMap<QString, QString> texts = {};
};

// A scripted browser. Navigate starts a load that completes from the event loop (like a real
// one) with the page that pageFor gives for the address; Click on an element may lead to
// another address. Everything the task does to it is recorded.
class FakeBrowser : public Browser
{
    Q_OBJECT

public:
    FakeBrowser();
    ~FakeBrowser() override;

    std::function<FakePage(const QString& url)> pageFor;
    // Address a click on the named element leads to, or empty for none.
    std::function<QString(const QString& nameOrId)> clickLeadsTo;
    // Why the load of an address fails, or nothing for one that succeeds. A failed load raises
    // NavigateError and then completes with an error page in its place.
    std::function<std::optional<LoadFailure>(const QString& url)> failureFor;
    // What an element holds once the text has been written into it (a page may cut or change
    // it); by default the text itself.
    std::function<QString(const QString& nameOrId, const QString& text)> storedValue;
    // Called as each navigation is asked for, before it starts.
    std::function<void(const QString& url)> onNavigate;
    // What a request made from the page shown gets back, or nothing for no answer in time.
    std::function<std::optional<FetchAnswer>(const QString& url,
                                             const QMap<QString, QString>& headers)>
        fetchAnswer;
    // The value of a script run in the page, given the page's variables set by setPageText;
    // nothing for a script that throws or takes too long.
    std::function<std::optional<QVariant>(const QString& script,
                                          const QMap<QString, QString>& pageTexts)>
        scriptAnswer;
    // The page's own scripts get their turn: called before each operation the task asks of the
    // page (as a page's timers run between two scripts the program sends it). May change
    // values, as WordPress's login page empties its password field.
    std::function<void(QMap<QString, QString>& values)> pageTurn;
    // The user gets a turn as well: called before the browser does what the task asks of the
    // page, with what it is ("setValue", "setPageText", "runScript" or "fetch") and what it is
    // about (the element, the variable, the script or the address), as a click of the user's
    // lands while the program waits for the page. May stop the task.
    std::function<void(const QString& call, const QString& about)> userTurn;
    // Elements whose operations get no answer from the page at all.
    QStringList unanswered;
    // False: loads stay pending until completeLoad() is called.
    bool autoComplete = true;

    QStringList navigations;
    QStringList clicks;
    // The values the page held at each click: what a submitted form sent.
    QList<QMap<QString, QString>> submissions;
    QMap<QString, QString> values;    // element values written on the current page
    QMap<QString, QString> pageTexts; // variables set on the current page
    QStringList fetches;              // every address requested from a page, in order
    QList<QStringList> fetchBatches;  // the addresses of each fetchAll
    QList<int> fetchesInFlight;       // and how many of them it let be under way at once
    QStringList scripts;              // every script run
    // A page busy this long (a long entry being laid out): a script given less time to answer
    // gets none.
    int pageBusyMs = 0;
    int silentWrites = 0;
    // Whether images are skipped, now and at each navigation the task asked for.
    bool skipImages = false;
    QList<bool> skipImagesAtNavigation;
    int imagesLoadedNow = 0; // times the page shown was told to load its pictures at once
    int pendingLoads() const { return m_pending.size(); }

    // The oldest pending load's page becomes current and NavigateComplete is raised; the load
    // stays pending (the browser busy) until completeLoad.
    void commitLoad();
    // Finishes the oldest pending load: the page becomes current (NavigateComplete, unless
    // committed already), then DocumentComplete.
    void completeLoad();
    // Shows a page at once and raises DocumentComplete for it (a load the task did not ask for).
    void showPage(const FakePage& page);
    // Raises DocumentComplete again for the page shown, as for a frame of it.
    void repeatDocumentComplete() { emit DocumentComplete(m_page.url); }

    void Navigate(const QString& url) override;
    bool Busy() const override { return !m_pending.isEmpty(); }
    void setSilent(bool silent) override;
    bool silent() const override { return m_silent; }
    void setSkipImages(bool skip) override { skipImages = skip; }
    void loadImagesNow() override
    {
        skipImages = false;
        ++imagesLoadedNow;
    }
    QString LocationURL() const override { return m_page.url; }
    bool setValue(const QString& nameOrId, const QString& text) override;
    std::optional<TextDigest> valueDigest(const QString& nameOrId) override;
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
    QWidget* widget() override { return m_widget; }

private:
    FakePage pageAt(const QString& url) const;
    void takePageTurn();
    void takeUserTurn(const char* call, const QString& about);
    void click(const QString& nameOrId);

    QWidget* m_widget; // owned by whoever parents it (the window), else by us
    std::unique_ptr<QWidget> m_ownedWidget;
    QStringList m_pending;
    FakePage m_page;
    bool m_answered = true;
    bool m_silent = false;
    bool m_committed = false; // the oldest pending load's page is current already
};
