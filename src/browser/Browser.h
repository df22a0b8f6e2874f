#pragma once

#include "browser/LoadFailure.h"
#include "browser/TextDigest.h"
#include <QList>
#include <QMap>
#include <QNetworkCookie>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

class QWidget;

// What a request made from the page got back.
struct FetchAnswer
{
    int status = 0;                 // the HTTP status; 0 when no answer came
    QString error;                  // why no answer came, in the engine's words
    QMap<QString, QString> headers; // names in lower case
    QString body;
};

// The embedded browser as the task sees it: the operations the window, the dispatcher,
// the generators and the blog entry filler call, and nothing more. WebEngineBrowser is the
// real one; tests put a scripted fake in its place.
//
// Document operations are synchronous for their callers. An operation that fails (no such
// element, no document, no answer from the page in time) reports it through its result and
// never hangs.
class Browser : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~Browser() override = default;

    // Starts loading the address and returns at once.
    virtual void Navigate(const QString& url) = 0;
    // True while a page is loading.
    virtual bool Busy() const = 0;
    // True: the page's own dialogs (alert, confirm, prompt, file chooser, certificate,
    // authentication) are answered silently instead of being shown. Only a running task's
    // pages are silent: between tasks the browser is the user's.
    virtual void setSilent(bool silent) = 0;
    virtual bool silent() const = 0;
    // True: pages load without their images, media and fonts, for pages that are only read
    // and left. Takes effect for requests made from then on.
    virtual void setSkipImages(bool skip) = 0;
    // The page shown is handed to the user (a sign-in only they can finish): the pictures it held
    // back, a captcha's among them, load now, and every page's from then on.
    virtual void loadImagesNow() = 0;
    // Address of the top-level page.
    virtual QString LocationURL() const = 0;

    // Writes the value of the element whose name or id is nameOrId. Values of any size (tens of
    // megabytes) are written whole.
    virtual bool setValue(const QString& nameOrId, const QString& text) = 0;
    // Length and hash of the value that element holds now.
    virtual std::optional<TextDigest> valueDigest(const QString& nameOrId) = 0;
    // Length and hash of the text one of the program's own expressions gives in the page (as
    // runScript runs it); nothing when it gives no text or no answer within timeoutMs. A browser
    // that can hashes the text in the page, so that megabytes never travel back.
    virtual std::optional<TextDigest> textDigest(const QString& expression, int timeoutMs)
    {
        const std::optional<QVariant> text = runScript(expression, timeoutMs);
        if (!text || text->typeId() != QMetaType::QString)
            return std::nullopt;
        return digestOf(text->toString().toStdU16String());
    }
    // Clicks the element whose name or id is nameOrId.
    virtual bool Click(const QString& nameOrId) = 0;
    // Writes each field's value (fields by name or id), then clicks the submit element, all in
    // one step of the page: nothing the page runs meanwhile (its timers, its own scripts) comes
    // between the fill and the submission and empties or disables a field. Elements the page
    // lacks are skipped. Returns the names of those found; nothing when the page did not answer.
    using FormFields = QList<std::pair<QString, QString>>;
    virtual std::optional<QStringList> submitForm(const FormFields& fields,
                                                  const QString& submit) = 0;
    // Number of elements in the document's collection of all elements.
    virtual std::optional<int> Length() = 0;
    // innerHTML of the element at index (counted from 0) of that collection.
    virtual std::optional<QString> innerHtml(int index) = 0;
    // The text the first element matching the CSS selector shows, blanks at its ends and runs
    // of blanks inside it made single; nothing when no element matches.
    virtual std::optional<QString> elementText(const QString& selector) = 0;

    // Requests url as the site's own pages would from its origin: with the session's cookies
    // and the given request headers. The page shown is left as it is and may load another
    // document meanwhile. Waits for the whole answer; nothing when none came in time.
    virtual std::optional<FetchAnswer> fetch(const QString& url,
                                             const QMap<QString, QString>& headers) = 0;
    // Requests every address as fetch does, up to inFlight of them under way at once (the next
    // one starts as soon as one is answered), and waits for all the answers: in the order of
    // the addresses, each nothing when it did not come in time.
    virtual std::vector<std::optional<FetchAnswer>>
    fetchAll(const QStringList& urls, const QMap<QString, QString>& headers, int inFlight)
    {
        Q_UNUSED(inFlight);
        std::vector<std::optional<FetchAnswer>> answers;
        for (const QString& url : urls)
            answers.push_back(fetch(url, headers));
        return answers;
    }
    // Puts a text of any size on the page as the global variable name, for a script to use.
    virtual bool setPageText(const QString& name, const QString& text) = 0;
    // Runs one of the program's own scripts in the page and gives the value of its last
    // expression; nothing when the script threw or the page did not answer within timeoutMs.
    // Sites' pages never choose the script.
    virtual std::optional<QVariant> runScript(const QString& script, int timeoutMs) = 0;
    // False when the page gave no answer at all to the last document operation within its time
    // limit, as opposed to an answer saying no (no such element): what the operation did is
    // then unknown, and the caller must not take it as done.
    virtual bool answered() const { return true; }

    // Placement in the window, in pixels of the browser's container.
    virtual int Top() const = 0;
    virtual void setWidth(int width) = 0;
    virtual void setHeight(int height) = 0;

    // The widget that shows the pages; the window places it.
    virtual QWidget* widget() = 0;

    // The cookies of the browser's session, so that what its pages show (avatars behind a
    // login) can be fetched as the browser itself would. None unless the browser keeps them.
    virtual QList<QNetworkCookie> cookies() const { return {}; }

signals:
    // Raised when the top-level page's address has become that of the document now coming in
    // (after the site's redirections), before that document has loaded.
    void NavigateComplete(const QString& url);
    // Raised once for every completed document load.
    void DocumentComplete(const QString& url);
    // Raised for a top-level load that failed (no connection, a dropped one, an HTTP status of
    // 400 or above), just before the DocumentComplete of the error page shown in its place.
    // Parts of a page (images, scripts, frames) that fail raise nothing.
    void NavigateError(const QString& url, const LoadFailure& failure);
    // How far the top-level load has come, 0 to 100.
    void LoadProgress(int percent);
    // The page put a question to the user instead of having it answered silently: "alert",
    // "confirm", "leave" (before leaving the page), "prompt", "files" (a file chooser),
    // "authentication" or "certificate".
    void QuestionShown(const QString& kind);
};

// The browser back to the user once a task has ended: the page's questions are shown again.
inline void handBackBrowser(Browser& browser)
{
    if (browser.silent())
        browser.setSilent(false);
}
