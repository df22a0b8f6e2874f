#include "browser/WebEngineBrowser.h"

#include "UserAtThePage.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>
#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kLoadWaitMs = 15000;

// The login form of the site, reduced to what the dispatcher fills in and clicks.
const char* const kLoginPage = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>login</title></head>
<body><form method="post" action="/echo">
<input type="text" name="email"><input type="password" name="password">
<input type="submit" name="submit" value="Log in">
</form></body></html>)html";

// "who" is the id of one field and the name of another; "note" is only an id. The report
// button puts every value, percent-encoded, into the last element.
const char* const kFieldsPage = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>fields</title></head>
<body><input id="who" value="first"><input name="who" value="second">
<textarea id="note"></textarea>
<button id="report" onclick="report()">report</button>
<script>
function report() {
  document.getElementById('out').textContent =
    encodeURIComponent(document.getElementById('who').value) + '|' +
    encodeURIComponent(document.getElementsByName('who')[0].value) + '|' +
    encodeURIComponent(document.getElementById('note').value);
}
</script>
<p id="out"></p></body></html>)html";

// Every kind of page dialog while the page loads; the last element tells how they were answered.
const char* const kDialogsPage = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>dialogs</title>
<script>
alert('hello');
var answer = 'after:' + confirm('sure?') + ':' + prompt('name?', 'default');
document.addEventListener('DOMContentLoaded', function () {
  document.getElementById('out').textContent = answer;
});
</script></head>
<body><p id="out">before</p></body></html>)html";

// A page that objects to being left.
const char* const kLeavePage = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>leave</title></head>
<body style="margin:0"><div style="width:100%;height:400px">stay</div>
<script>
window.addEventListener('beforeunload', function (e) { e.preventDefault(); e.returnValue = 'x'; });
</script></body></html>)html";

// An editor's "upload from this computer": a file field over the whole page, so that a press
// anywhere on it opens the chooser.
const char* const kUploadPage = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>upload</title></head>
<body style="margin:0"><input type="file" id="file"
 style="display:block;width:100%;height:400px;font-size:200px"></body></html>)html";

// The button keeps the page's only thread busy for a while, from a task of its own so that the
// click itself is answered.
const char* const kSpinPage = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>spin</title></head>
<body><button id="spin" onclick="setTimeout(spin, 0)">spin</button>
<script>
function spin() { var end = Date.now() + 3000; while (Date.now() < end) {} }
</script><p>idle</p></body></html>)html";

const char* const kFramesPage = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>frames</title></head>
<body><iframe src="/doc/1"></iframe><iframe src="/doc/2"></iframe><p>frames</p></body></html>)html";

struct DocumentCase
{
    const char* html;
    int length;
    const char* lastInnerHtml;
};

// Served at /doc/<index>.
const DocumentCase kDocuments[] = {
    {"<html><head></head><body></body></html>", 3, ""},
    {"<html><head><title>t</title></head><body><div>x</div><p>id:1,name:\\u5f20</p></body></html>",
     6, "id:1,name:\\u5f20"},
    {"<html><body><ul><li>a</li><li>b <b>c &amp; d</b></li></ul></body></html>", 7, "c &amp; d"},
    {"<html><body><p>x</p><script>var s = \"</\" + \"p>\";</script></body></html>", 5,
     "var s = \"</\" + \"p>\";"},
};

std::string escapeHtmlText(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

void serve(httplib::Server& server, const std::string& path, const std::string& html)
{
    server.Get(path, [html](const httplib::Request&, httplib::Response& res) {
        res.set_content(html, "text/html; charset=utf-8");
    });
}

// The pages above, on loopback, for the lifetime of the test suite.
class PageServer
{
public:
    PageServer()
    {
        serve(m_server, "/login", kLoginPage);
        serve(m_server, "/fields", kFieldsPage);
        serve(m_server, "/dialogs", kDialogsPage);
        serve(m_server, "/leave", kLeavePage);
        serve(m_server, "/upload", kUploadPage);
        // A page behind HTTP authentication: asks for it until it is given.
        m_server.Get("/private", [](const httplib::Request& req, httplib::Response& res) {
            if (req.has_header("Authorization")) {
                res.set_content("<html><body><p>inside</p></body></html>", "text/html");
                return;
            }
            res.status = 401;
            res.set_header("WWW-Authenticate", "Basic realm=\"club\"");
            res.set_content("<html><body><p>who are you?</p></body></html>", "text/html");
        });
        serve(m_server, "/spin", kSpinPage);
        serve(m_server, "/holding",
              "<html><body><img src=\"/held.png\"><p>holding</p></body></html>");
        // The holding page's picture comes once the next page has been asked for, and that page
        // a while later, after the holding page has finished.
        m_server.Get("/held.png", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_holdMutex);
            m_pictureAskedFor = true;
            m_holdReleased.wait_for(lock, std::chrono::seconds(10), [this] { return !m_holding; });
            res.status = 404;
        });
        m_server.Get("/after-hold", [this](const httplib::Request&, httplib::Response& res) {
            {
                std::lock_guard lock(m_holdMutex);
                m_holding = false;
            }
            m_holdReleased.notify_all();
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            res.set_content("<html><body><p>after</p></body></html>", "text/html");
        });
        serve(m_server, "/frames", kFramesPage);
        for (size_t i = 0; i < std::size(kDocuments); ++i)
            serve(m_server, "/doc/" + std::to_string(i), kDocuments[i].html);
        m_server.Get("/status/500", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("<html><body><p>server error</p></body></html>", "text/html");
        });
        serve(m_server, "/broken-parts",
              "<html><body><img src=\"/missing.png\"><script src=\"/missing.js\"></script>"
              "<iframe src=\"/status/500\"></iframe><p>parts</p></body></html>");
        // A site's API: echoes the request's header and cookie, names its page count.
        m_server.Get("/api/users", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-WP-TotalPages", "3");
            res.set_content("[\"" + req.get_header_value("X-WP-Nonce") + "\",\"" +
                                req.get_header_value("Cookie") + "\",\"成员\"]",
                            "application/json; charset=utf-8");
        });
        // Answers the later of its requests sooner: n=0 last.
        m_server.Get("/api/echo", [](const httplib::Request& req, httplib::Response& res) {
            const int n = std::stoi(req.get_param_value("n"));
            std::this_thread::sleep_for(std::chrono::milliseconds(50 * (5 - n)));
            res.set_content(std::to_string(n) + "|" + req.get_header_value("X-WP-Nonce") + "|" +
                                req.get_header_value("Cookie"),
                            "text/plain");
        });
        m_server.Get("/api/off", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("{\"code\":\"rest_no_route\"}", "application/json");
        });
        serve(m_server, "/error-box",
              "<html><body><form></form><div id=\"login_error\">\n  <strong>Error:</strong>"
              " The password you entered for the username <strong>ann</strong> is\n"
              " incorrect. <a href=\"#\">Lost your password?</a><br></div></body></html>");
        m_server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            res.set_content("<html><body><p>slow</p></body></html>", "text/html");
        });
        m_server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body><p>"
                            "email=" +
                                escapeHtmlText(req.get_param_value("email")) +
                                "|password=" + escapeHtmlText(req.get_param_value("password")) +
                                "|submit=" + escapeHtmlText(req.get_param_value("submit")) +
                                "</p></body></html>",
                            "text/html; charset=utf-8");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        QDeadlineTimer deadline(5000);
        while (!m_server.is_running() && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~PageServer()
    {
        m_server.stop();
        m_thread.join();
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
    }

    // The holding page's picture is held from now until the next page is asked for.
    void holdPicture()
    {
        std::lock_guard lock(m_holdMutex);
        m_holding = true;
        m_pictureAskedFor = false;
    }

    bool pictureAskedFor()
    {
        std::lock_guard lock(m_holdMutex);
        return m_pictureAskedFor;
    }

private:
    std::mutex m_holdMutex;
    std::condition_variable m_holdReleased;
    bool m_holding = false;
    bool m_pictureAskedFor = false;
    httplib::Server m_server;
    int m_port = -1;
    std::thread m_thread;
};

// Runs the event loop until the condition holds or the time is up; returns the condition.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void pause(int ms)
{
    waitUntil([] { return false; }, ms);
}

class WebEngineBrowserTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { server = new PageServer; }

    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        container = std::make_unique<QWidget>();
        container->resize(800, 600);
        browser = new WebEngineBrowser(container.get());
        browser->widget()->setGeometry(0, 0, 800, 600);
        QObject::connect(browser, &Browser::DocumentComplete,
                         [this](const QString& url) { completed.push_back(url); });
        QObject::connect(browser, &Browser::QuestionShown,
                         [this](const QString& kind) { questions.push_back(kind); });
        container->show();
    }

    void TearDown() override { container.reset(); }

    // Navigates and waits for the load's notification.
    bool load(const QString& path)
    {
        browser->Navigate(server->url(path));
        return waitForCompletion();
    }

    bool waitForCompletion()
    {
        const qsizetype before = completed.size();
        return waitUntil([&] { return completed.size() > before; }, kLoadWaitMs);
    }

    std::optional<QString> lastInnerHtml()
    {
        const auto length = browser->Length();
        if (!length)
            return std::nullopt;
        return browser->innerHtml(*length - 1);
    }

    // The values of the fields page, as its report button shows them.
    QStringList reportFields()
    {
        EXPECT_TRUE(browser->Click(QStringLiteral("report")));
        const QStringList encoded = lastInnerHtml().value_or(QString()).split(u'|');
        QStringList fields;
        for (const QString& field : encoded)
            fields << QUrl::fromPercentEncoding(field.toLatin1());
        return fields;
    }

    // A press of the mouse on the page, which gives it the user's attention.
    // A page may ask before being left only once the user has acted on it: the click counts
    // when the page says so. A click that comes before the page's view takes input is lost (a
    // loaded machine, Qt WebEngine 6.8), so the user clicks again, as a user would.
    void clickIntoPage()
    {
        const auto active = [&] {
            const std::optional<QVariant> answer =
                browser->runScript(QStringLiteral("navigator.userActivation.hasBeenActive"), 1000);
            return answer && answer->toBool();
        };
        QElapsedTimer clock;
        clock.start();
        do {
            ASSERT_TRUE(clickInto(browser->widget()));
            if (waitUntil(active, 1000))
                return;
        } while (clock.elapsed() < kLoadWaitMs);
        ADD_FAILURE() << "the page never took the click as the user's";
    }

    static PageServer* server;
    std::unique_ptr<QWidget> container;
    WebEngineBrowser* browser = nullptr;
    QStringList completed;
    QStringList questions; // the kinds of the questions put to the user, in order
};

// A loopback port that refuses connections: bound for a moment, then let go.
int refusingPort()
{
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(sock, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(sock);
    return ntohs(address.sin_port);
}

PageServer* WebEngineBrowserTest::server = nullptr;

TEST_F(WebEngineBrowserTest, IsBusyFromNavigateUntilTheLoadHasCompleted)
{
    EXPECT_FALSE(browser->Busy());
    EXPECT_EQ(browser->LocationURL(), QString());

    std::optional<bool> busyWhenNotified;
    QObject::connect(browser, &Browser::DocumentComplete,
                     [&] { busyWhenNotified = browser->Busy(); });
    browser->Navigate(server->url(QStringLiteral("/slow")));
    EXPECT_TRUE(browser->Busy());
    pause(200);
    EXPECT_TRUE(browser->Busy());

    ASSERT_TRUE(waitForCompletion());
    EXPECT_EQ(busyWhenNotified, false);
    EXPECT_FALSE(browser->Busy());
    EXPECT_EQ(browser->LocationURL(), server->url(QStringLiteral("/slow")));
}

TEST_F(WebEngineBrowserTest, IsBusyWhileALoadStartedByThePageRuns)
{
    ASSERT_TRUE(load(QStringLiteral("/login")));
    ASSERT_TRUE(browser->Click(QStringLiteral("submit")));
    EXPECT_TRUE(waitUntil([&] { return browser->Busy(); }, kLoadWaitMs));
    ASSERT_TRUE(waitForCompletion());
    EXPECT_FALSE(browser->Busy());
}

TEST_F(WebEngineBrowserTest, NotifiesOncePerLoadWithTheAddressOfThePage)
{
    for (const char* const page : {"/login", "/frames", "/slow", "/doc/1"}) {
        SCOPED_TRACE(page);
        const QString path = QString::fromLatin1(page);
        const qsizetype before = completed.size();
        ASSERT_TRUE(load(path));
        pause(300);
        EXPECT_EQ(completed.size(), before + 1);
        EXPECT_EQ(completed.back(), server->url(path));
    }
}

TEST_F(WebEngineBrowserTest, ALoadReplacedByAnotherCompletesNoDocument)
{
    struct Case
    {
        const char* shown;
        const char* replaced;
        const char* replacement;
    };
    for (const Case& step : {Case{"/login", "/slow", "/doc/0"}, Case{"/doc/0", "/slow", "/doc/0"},
                             Case{"/slow", "/slow", "/slow"}}) {
        SCOPED_TRACE(std::string(step.shown) + " " + step.replaced + " " + step.replacement);
        const QString replacement = server->url(QString::fromLatin1(step.replacement));
        ASSERT_TRUE(load(QString::fromLatin1(step.shown)));
        completed.clear();

        browser->Navigate(server->url(QString::fromLatin1(step.replaced)));
        pause(100);
        browser->Navigate(replacement);
        ASSERT_TRUE(waitUntil([&] { return !completed.isEmpty(); }, kLoadWaitMs));
        pause(500);

        EXPECT_EQ(completed, QStringList{replacement});
        EXPECT_FALSE(browser->Busy());
    }
}

// The engine can report the finish of a page after the next navigation has been asked for (a
// blank page whose load ends a few milliseconds after it was asked for, as the author's page after
// a stop), and then reports neither the start nor the finish of the new page. That finish is never
// the new page's: the one load reported is the new page's, once it has come. The next navigation
// is asked for after each delay of a sweep until the engine has been seen reporting the earlier
// finish late twice.
TEST_F(WebEngineBrowserTest, AFinishOfTheLoadBeforeIsNeverTheNewPages)
{
    auto* view = qobject_cast<QWebEngineView*>(browser->widget());
    ASSERT_TRUE(view);
    bool asked = false;
    bool lateFinish = false;
    QObject::connect(view->page(), &QWebEnginePage::loadingChanged, browser,
                     [&](const QWebEngineLoadingInfo& info) {
                         if (asked && info.url() == QUrl("about:blank") &&
                             info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
                             lateFinish = true;
                     });
    int racesSeen = 0;
    for (int attempt = 0; attempt < 60 && racesSeen < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(load(QStringLiteral("/doc/0")));
        browser->Navigate(server->url(QStringLiteral("/slow")));
        pause(100);
        asked = lateFinish = false;
        browser->Navigate(QStringLiteral("about:blank"));
        if (const int delayMs = attempt % 10)
            pause(delayMs);
        const qsizetype before = completed.size();
        const QString next = server->url(QStringLiteral("/doc/1?%1").arg(attempt));
        std::optional<QString> shownAtCompletion;
        const auto connection = QObject::connect(browser, &Browser::DocumentComplete, [&] {
            if (!shownAtCompletion)
                shownAtCompletion = lastInnerHtml().value_or(QString());
        });
        asked = true;
        browser->Navigate(next);
        EXPECT_TRUE(waitUntil([&] { return completed.size() > before; }, kLoadWaitMs))
            << "the new page's finish comes";
        pause(300);
        QObject::disconnect(connection);
        EXPECT_EQ(completed.mid(before), QStringList{next});
        EXPECT_EQ(shownAtCompletion, QString::fromLatin1(kDocuments[1].lastInnerHtml));
        EXPECT_FALSE(browser->Busy());
        racesSeen += lateFinish;
    }
    if (racesSeen == 0)
        GTEST_SKIP() << "the engine reported no finish late on this machine";
}

TEST_F(WebEngineBrowserTest, ANavigationInsideTheDocumentLeavesTheBrowserIdle)
{
    ASSERT_TRUE(load(QStringLiteral("/doc/1")));
    browser->Navigate(server->url(QStringLiteral("/doc/1#part")));
    // Well before the browser's last-resort guard would end the wait.
    EXPECT_TRUE(waitUntil([&] { return !browser->Busy(); }, 2000));
    EXPECT_EQ(browser->LocationURL(), server->url(QStringLiteral("/doc/1#part")));
}

TEST_F(WebEngineBrowserTest, SubmitsTheFormWithTheValuesWrittenAndTheButtonClicked)
{
    ASSERT_TRUE(load(QStringLiteral("/login")));
    const QString password = QStringLiteral("p\"a's\\w<o>rd&;密码");

    ASSERT_TRUE(browser->setValue(QStringLiteral("email"), QStringLiteral("user+tag@example.com")));
    ASSERT_TRUE(browser->setValue(QStringLiteral("password"), password));
    ASSERT_TRUE(browser->Click(QStringLiteral("submit")));
    ASSERT_TRUE(waitForCompletion());

    EXPECT_EQ(completed.back(), server->url(QStringLiteral("/echo")));
    EXPECT_EQ(lastInnerHtml(), QStringLiteral("email=user+tag@example.com"
                                              "|password=p\"a's\\w&lt;o&gt;rd&amp;;密码"
                                              "|submit=Log in"));
}

TEST_F(WebEngineBrowserTest, WritesAnyTextExactly)
{
    ASSERT_TRUE(load(QStringLiteral("/fields")));
    const QString texts[] = {
        QString(),
        QStringLiteral("He said \"hi\" & it's <b>fine</b>"),
        QStringLiteral("C:\\new\\table \\\\ \\u2028 \\\""),
        QStringLiteral("line one\nline two\n\tindented\n"),
        QStringLiteral("</script><script>alert(1)</script><!--"),
        QStringLiteral("\"); throw 1; (\"' + '"),
        QString::fromUtf16(u"sep\u2028ara\u2029tors"),
        QStringLiteral("朋友们，你们咋都在我名字里...赞 😀"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        ASSERT_TRUE(browser->setValue(QStringLiteral("note"), text));
        EXPECT_EQ(reportFields().value(2), text);
    }
}

// Text that mixes Latin and Chinese in one paragraph of megabytes, as a friend table of
// thousands of names is: it goes in whole, reads back with the same digest, and the page goes
// on answering once it has laid the text out.
TEST_F(WebEngineBrowserTest, WritesLongMixedTextWholeAndStaysResponsive)
{
    ASSERT_TRUE(load(QStringLiteral("/fields")));
    QString text;
    for (int i = 0; text.size() < 3 * WebEngineBrowser::ValuePieceLength; ++i)
        text +=
            QStringLiteral("<td><a href='http://x/profile.do?id=%1'><img alt='姓名: 张三%1'></a>"
                           "</td>")
                .arg(i);
    text += QString::fromUtf16(u"\U0001F600\u2028\"\\end");
    ASSERT_TRUE(browser->setValue(QStringLiteral("note"), text));
    EXPECT_EQ(browser->valueDigest(QStringLiteral("note")), digestOf(text.toStdU16String()));
    pause(3000);
    EXPECT_TRUE(browser->Length().has_value()) << "the page answers after laying the text out";
    ASSERT_TRUE(load(QStringLiteral("/fields")));
    EXPECT_TRUE(browser->setValue(QStringLiteral("note"), QStringLiteral("short")));
    EXPECT_EQ(browser->valueDigest(QStringLiteral("note")), digestOf(u"short"));
    EXPECT_EQ(browser->valueDigest(QStringLiteral("nosuch")), std::nullopt);
}

// Only the top-level page's failure is reported, before its error page completes.
TEST_F(WebEngineBrowserTest, ReportsAFailedPageButNotItsFailedParts)
{
    QList<QPair<QString, LoadFailure>> errors;
    QObject::connect(browser, &Browser::NavigateError,
                     [&](const QString& url, const LoadFailure& failure) {
                         errors.push_back({url, failure});
                         EXPECT_EQ(completed.size(), 0) << "reported before the completion";
                     });
    const QString refused = QStringLiteral("http://127.0.0.1:%1/").arg(refusingPort());
    browser->Navigate(refused);
    ASSERT_TRUE(waitForCompletion());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].first, refused);
    EXPECT_EQ(errors[0].second.kind, LoadFailure::Kind::Network);
    EXPECT_EQ(loadFailureReason(errors[0].second), "连接被拒绝");

    completed.clear();
    ASSERT_TRUE(load(QStringLiteral("/status/500")));
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[1].first, server->url(QStringLiteral("/status/500")));
    EXPECT_EQ(errors[1].second.kind, LoadFailure::Kind::HttpStatus);
    EXPECT_EQ(errors[1].second.code, 500);

    completed.clear();
    ASSERT_TRUE(load(QStringLiteral("/broken-parts")));
    ASSERT_TRUE(load(QStringLiteral("/fields")));
    EXPECT_EQ(errors.size(), 2);
}

TEST_F(WebEngineBrowserTest, FindsAnElementByNameBeforeOneById)
{
    ASSERT_TRUE(load(QStringLiteral("/fields")));
    ASSERT_TRUE(browser->setValue(QStringLiteral("who"), QStringLiteral("written")));
    EXPECT_EQ(reportFields(), (QStringList{"first", "written", ""}));
}

TEST_F(WebEngineBrowserTest, CountsTheElementsAndReadsTheLastOne)
{
    for (size_t i = 0; i < std::size(kDocuments); ++i) {
        SCOPED_TRACE(kDocuments[i].html);
        ASSERT_TRUE(load(QStringLiteral("/doc/%1").arg(i)));
        EXPECT_EQ(browser->Length(), kDocuments[i].length);
        EXPECT_EQ(lastInnerHtml(), QString::fromUtf8(kDocuments[i].lastInnerHtml));
    }
}

TEST_F(WebEngineBrowserTest, OperationsOnMissingElementsFail)
{
    ASSERT_TRUE(load(QStringLiteral("/doc/1")));
    const int length = browser->Length().value_or(0);
    ASSERT_EQ(length, 6);

    EXPECT_FALSE(browser->setValue(QStringLiteral("nosuch"), QStringLiteral("x")));
    EXPECT_FALSE(browser->setValue(QString(), QStringLiteral("x")));
    EXPECT_FALSE(browser->Click(QStringLiteral("nosuch")));
    EXPECT_FALSE(browser->Click(QStringLiteral("') || document.body; ('")));
    EXPECT_TRUE(browser->answered()) << "the page answered no: no lost answer";
    EXPECT_EQ(browser->innerHtml(length), std::nullopt);
    EXPECT_EQ(browser->innerHtml(-1), std::nullopt);
    EXPECT_EQ(browser->innerHtml(1 << 30), std::nullopt);
}

// The page's own request carries its session's cookie and the header given; the answer comes
// whole with its status and headers.
TEST_F(WebEngineBrowserTest, FetchesFromThePageWithItsSessionAndHeaders)
{
    ASSERT_TRUE(load(QStringLiteral("/fields")));
    ASSERT_TRUE(browser->runScript(QStringLiteral("document.cookie = 'session=s1'; true"), 5000));
    const auto answer = browser->fetch(server->url(QStringLiteral("/api/users")),
                                       {{QStringLiteral("X-WP-Nonce"), QStringLiteral("n0nce")}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, QStringLiteral("[\"n0nce\",\"session=s1\",\"成员\"]"));
    EXPECT_EQ(answer->headers.value(QStringLiteral("x-wp-totalpages")), QStringLiteral("3"));

    const auto off = browser->fetch(server->url(QStringLiteral("/api/off")), {});
    ASSERT_TRUE(off);
    EXPECT_EQ(off->status, 404);
    EXPECT_EQ(off->body, QStringLiteral("{\"code\":\"rest_no_route\"}"));

    const auto refused =
        browser->fetch(QStringLiteral("http://127.0.0.1:%1/").arg(refusingPort()), {});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 0);
    EXPECT_FALSE(refused->error.isEmpty());
}

// The requests go on while the page shown loads another document (the editor opening while
// the friends are read): each comes back whole, with the session, in the order asked; the
// page's address is told as soon as it is the new document's, before that has loaded.
TEST_F(WebEngineBrowserTest, FetchesGoOnWhileThePageShownLoadsAnother)
{
    ASSERT_TRUE(load(QStringLiteral("/fields")));
    ASSERT_TRUE(browser->runScript(QStringLiteral("document.cookie = 'session=s1'; true"), 5000));
    QStringList events;
    QObject::connect(browser, &Browser::NavigateComplete,
                     [&](const QString& url) { events << "address " + url; });
    QObject::connect(browser, &Browser::DocumentComplete,
                     [&](const QString& url) { events << "loaded " + url; });
    const QString slow = server->url(QStringLiteral("/slow"));
    browser->Navigate(slow);
    QStringList urls;
    for (int n = 0; n < 6; ++n)
        urls << server->url(QStringLiteral("/api/echo?n=%1").arg(n));
    const auto answers = browser->fetchAll(urls, {{QStringLiteral("X-WP-Nonce"), "n0nce"}}, 3);
    ASSERT_EQ(answers.size(), 6U);
    for (int n = 0; n < 6; ++n) {
        ASSERT_TRUE(answers[n]) << n;
        EXPECT_EQ(answers[n]->status, 200);
        EXPECT_EQ(answers[n]->body, QStringLiteral("%1|n0nce|session=s1").arg(n));
    }
    ASSERT_TRUE(waitUntil([&] { return events.contains("loaded " + slow); }, kLoadWaitMs));
    EXPECT_EQ(events, (QStringList{"address " + slow, "loaded " + slow}));
    EXPECT_EQ(browser->LocationURL(), slow);
}

// A text of megabytes reaches the page whole for the program's own script to use.
TEST_F(WebEngineBrowserTest, PutsLongTextsOnThePageForItsScripts)
{
    ASSERT_TRUE(load(QStringLiteral("/fields")));
    QString text;
    while (text.size() < 2 * WebEngineBrowser::ValuePieceLength + 7)
        text += QString::fromUtf16(u"<td alt='张三 \\ \"x\"'>\U0001F600\u2028</td>\n");
    ASSERT_TRUE(browser->setPageText(QStringLiteral("nameartEntry"), text));
    const auto held = browser->runScript(QStringLiteral("window.nameartEntry"), 10000);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->toString(), text);
    EXPECT_EQ(browser->runScript(QStringLiteral("throw new Error('x')"), 5000), std::nullopt);
}

TEST_F(WebEngineBrowserTest, ReadsTheTextAnElementShows)
{
    ASSERT_TRUE(load(QStringLiteral("/error-box")));
    EXPECT_EQ(browser->elementText(QStringLiteral("#login_error")),
              QStringLiteral("Error: The password you entered for the username ann is incorrect. "
                             "Lost your password?"));
    EXPECT_EQ(browser->elementText(QStringLiteral("#nosuch")), std::nullopt);
    EXPECT_EQ(browser->elementText(QStringLiteral("##bad")), std::nullopt);
}

TEST_F(WebEngineBrowserTest, SilentAnswersThePagesDialogsWithoutShowingThem)
{
    DialogCloser dialogs;
    browser->setSilent(true);
    ASSERT_TRUE(load(QStringLiteral("/dialogs")));
    EXPECT_EQ(lastInnerHtml(), QStringLiteral("after:false:null"));
    EXPECT_EQ(dialogs.seen(), 0);
}

TEST_F(WebEngineBrowserTest, WithoutSilentThePagesDialogsAreShown)
{
    DialogCloser dialogs;
    ASSERT_TRUE(load(QStringLiteral("/dialogs")));
    EXPECT_EQ(lastInnerHtml(), QStringLiteral("after:false:null"));
    EXPECT_EQ(dialogs.seen(), 3);
}

TEST_F(WebEngineBrowserTest, WithoutSilentAPageCanAskBeforeBeingLeft)
{
    DialogCloser dialogs;
    ASSERT_TRUE(load(QStringLiteral("/leave")));
    clickIntoPage();
    browser->Navigate(server->url(QStringLiteral("/doc/0")));
    EXPECT_TRUE(waitUntil([&] { return dialogs.seen() > 0; }, kLoadWaitMs));
    pause(300);
    EXPECT_EQ(completed.back(), server->url(QStringLiteral("/leave")));
}

TEST_F(WebEngineBrowserTest, SilentLeavesAPageThatAsksBeforeBeingLeft)
{
    DialogCloser dialogs;
    browser->setSilent(true);
    ASSERT_TRUE(load(QStringLiteral("/leave")));
    clickIntoPage();
    ASSERT_TRUE(load(QStringLiteral("/doc/0")));
    EXPECT_EQ(completed.back(), server->url(QStringLiteral("/doc/0")));
    EXPECT_EQ(dialogs.seen(), 0);
}

// A task's pages load silently; once the task has ended the same page is the user's, and leaving
// it asks first, as in a browser.
TEST_F(WebEngineBrowserTest, APageLoadedSilentlyAsksBeforeBeingLeftOnceSilenceEnds)
{
    DialogCloser dialogs;
    browser->setSilent(true);
    ASSERT_TRUE(load(QStringLiteral("/leave")));
    clickIntoPage();
    browser->setSilent(false);
    EXPECT_FALSE(browser->silent());
    browser->Navigate(server->url(QStringLiteral("/doc/0")));
    EXPECT_TRUE(waitUntil([&] { return dialogs.seen() > 0; }, kLoadWaitMs));
    EXPECT_EQ(questions, QStringList{QStringLiteral("leave")});
    pause(300);
    EXPECT_EQ(completed.back(), server->url(QStringLiteral("/leave")));
}

// A file field opens the chooser only when the browser is not silent, and the seam tells so.
TEST_F(WebEngineBrowserTest, AFileFieldOpensTheChooserOnlyOnceSilenceEnds)
{
    DialogCloser dialogs;
    browser->setSilent(true);
    EXPECT_TRUE(browser->silent());
    ASSERT_TRUE(load(QStringLiteral("/upload")));
    clickIntoPage();
    pause(500);
    EXPECT_EQ(dialogs.seen(), 0);
    EXPECT_TRUE(questions.isEmpty());

    browser->setSilent(false);
    clickIntoPage();
    EXPECT_TRUE(waitUntil([&] { return !questions.isEmpty(); }, kLoadWaitMs));
    EXPECT_EQ(questions, QStringList{QStringLiteral("files")});
    EXPECT_TRUE(waitUntil([&] { return dialogs.seen() > 0; }, kLoadWaitMs))
        << "the chooser is a dialog the user sees";
}

// A site that asks for HTTP authentication gets a dialog only when the browser is not silent;
// a silent one cancels the request and shows the site's refusal.
TEST_F(WebEngineBrowserTest, HttpAuthenticationIsAskedOnlyWithoutSilence)
{
    DialogCloser dialogs;
    browser->setSilent(true);
    ASSERT_TRUE(load(QStringLiteral("/private")));
    EXPECT_EQ(dialogs.seen(), 0);
    EXPECT_TRUE(questions.isEmpty());

    browser->setSilent(false);
    browser->Navigate(server->url(QStringLiteral("/private")));
    EXPECT_TRUE(waitUntil([&] { return dialogs.seen() > 0; }, kLoadWaitMs));
    EXPECT_EQ(questions, QStringList{QStringLiteral("authentication")});
}

TEST_F(WebEngineBrowserTest, APageThatDoesNotAnswerFailsTheOperationInTime)
{
    constexpr int timeoutMs = 300;
    browser->setScriptTimeout(timeoutMs);
    ASSERT_TRUE(load(QStringLiteral("/spin")));
    ASSERT_TRUE(browser->Click(QStringLiteral("spin")));
    pause(100);

    const std::function<bool()> operations[] = {
        [&] { return browser->Length().has_value(); },
        [&] { return browser->innerHtml(0).has_value(); },
        [&] { return browser->setValue(QStringLiteral("spin"), QStringLiteral("x")); },
        [&] { return browser->Click(QStringLiteral("spin")); },
    };
    for (const auto& operation : operations) {
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(operation());
        EXPECT_FALSE(browser->answered());
        EXPECT_GE(clock.elapsed(), timeoutMs - 20);
        EXPECT_LT(clock.elapsed(), 2000);
    }

    // Once the page is free again, answers arrive as before; the late ones are dropped. The
    // usual bound again: a busy machine may take longer than the short one for a round trip.
    browser->setScriptTimeout(WebEngineBrowser::DefaultScriptTimeoutMs);
    EXPECT_TRUE(waitUntil([&] { return browser->Length().has_value(); }, kLoadWaitMs));
    EXPECT_EQ(browser->Length(), 8);
    EXPECT_TRUE(browser->answered());
}

TEST_F(WebEngineBrowserTest, PlacesTheViewInItsContainer)
{
    browser->widget()->setGeometry(8, 88, 640, 480);
    EXPECT_EQ(browser->Top(), 88);

    browser->setWidth(500);
    browser->setHeight(300);
    EXPECT_EQ(browser->widget()->geometry(), QRect(8, 88, 500, 300));

    browser->setHeight(-5);
    browser->setWidth(-1);
    EXPECT_EQ(browser->widget()->geometry(), QRect(8, 88, 500, 300));
}

} // namespace
