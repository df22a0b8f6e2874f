// The browser's image skipping against a page on loopback: the server counts what the engine
// asks it for.
#include "WaitUntil.h"
#include "browser/WebEngineBrowser.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <httplib.h>
#include <map>
#include <mutex>
#include <thread>

namespace {

// The longest any wait for a load or a late request runs before it counts as failed.
constexpr int kLoadWaitMs = 20000;

// Pictures, a font, a video and an icon around a payload in the page's script. The style sheet
// and the script are parts every page needs and always load.
const char* const kGalleryPage = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>gallery</title>
<link rel="icon" href="/icon/favicon.png">
<link rel="stylesheet" href="/style/site.css">
<style>@font-face { font-family: "Face"; src: url("/font/face.woff"); }
p { font-family: "Face", sans-serif; }</style></head>
<body><p>friends</p>
<img src="/image/1.svg" width="50" height="50"><img src="/image/2.svg" width="50" height="50">
<img src="/image/3.svg" width="50" height="50">
<video src="/media/clip.webm" preload="auto" autoplay muted></video>
<script src="/script/site.js"></script>
<script type="text/plain">[{"id":"1","name":"x"}]</script></body></html>)html";

// Every numbered picture under /image is served this same body.
const char* const kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50">)"
                         R"(<rect width="50" height="50" fill="#c84"/></svg>)";

// Serves the page and counts every request by the first segment of its path.
class CountingServer
{
public:
    CountingServer()
    {
        // no-store makes each load ask the server again instead of reusing a copy, which the
        // per-load counts depend on.
        m_server.set_default_headers({{"Cache-Control", "no-store"}});
        m_server.set_pre_routing_handler(
            [this](const httplib::Request& request, httplib::Response&) {
                // Keys on the first path segment. For "/image/1.svg", end is 6 and substr(1, 5)
                // gives "image". For "/gallery" there is no second slash, and npos takes the rest,
                // "gallery".
                const auto end = request.path.find('/', 1);
                std::lock_guard lock(m_mutex);
                ++m_counts[request.path.substr(1, end == std::string::npos ? end : end - 1)];
                // Counting happens before routing and leaves the request to the routes, so a
                // request with no route is counted too.
                return httplib::Server::HandlerResponse::Unhandled;
            });
        serve("/gallery", kGalleryPage, "text/html; charset=utf-8");
        // A regular expression, matching any numbered picture.
        serve(R"(/image/\d+\.svg)", kSvg, "image/svg+xml");
        serve("/style/site.css", "body { margin: 0 }", "text/css");
        serve("/script/site.js", "document.title = 'ran';", "text/javascript");
        // The bodies need not be real fonts, pictures or videos: the tests count requests and
        // render nothing.
        serve("/font/face.woff", "not a font", "font/woff");
        serve("/icon/favicon.png", "not a picture", "image/png");
        serve("/media/clip.webm", "not a video", "video/webm");
        // Binds first to learn the port, then listens on its own thread. The loop waits at most
        // 5000 rounds of 1 ms for the server to run.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        for (int waited = 0; !m_server.is_running() && waited < 5000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~CountingServer()
    {
        // stop ends listen_after_bind, so the join can return.
        m_server.stop();
        m_thread.join();
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
    }

    int count(const std::string& kind)
    {
        std::lock_guard lock(m_mutex);
        // operator[] adds a zero entry for a kind never asked for, so unseen kinds read as 0.
        return m_counts[kind];
    }

    void reset()
    {
        std::lock_guard lock(m_mutex);
        m_counts.clear();
    }

private:
    void serve(const std::string& pattern, const char* body, const char* type)
    {
        m_server.Get(pattern, [body, type](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, type);
        });
    }

    httplib::Server m_server;
    int m_port = -1;
    std::thread m_thread;
    std::mutex m_mutex;
    std::map<std::string, int> m_counts;
};

class ResourceFilterTest : public testing::Test
{
protected:
    ResourceFilterTest()
    {
        container.resize(800, 600);
        browser = new WebEngineBrowser(&container);
        browser->widget()->setGeometry(0, 0, 800, 600);
        // Counts completions, so that loadGallery can wait for the one its own navigation brings.
        QObject::connect(browser, &Browser::DocumentComplete, [this] { ++completed; });
        container.show();
    }

    // Loads the gallery and returns the payload read from its last element.
    QString loadGallery()
    {
        // Taken before Navigate, so only a completion after this call counts.
        const int before = completed;
        browser->Navigate(server.url(QStringLiteral("/gallery")));
        EXPECT_TRUE(waitUntil([&] { return completed > before; }, kLoadWaitMs));
        const auto length = browser->Length();
        // The last element is the payload script. When the page gives no length or no text, an
        // empty string comes back and the comparison fails.
        return length ? browser->innerHtml(*length - 1).value_or(QString()) : QString();
    }

    CountingServer server;
    QWidget container;
    WebEngineBrowser* browser;
    int completed = 0;
};

TEST_F(ResourceFilterTest, SkippingLeavesOutImagesMediaAndFontsButNotThePage)
{
    browser->setSkipImages(true);
    EXPECT_EQ(loadGallery(), R"([{"id":"1","name":"x"}])");
    // A fixed wait, not a condition: anything the engine asks for after the load has completed has
    // a second to reach the server before the counts are read.
    waitUntil([] { return false; }, 1000); // anything late would arrive meanwhile
    EXPECT_EQ(server.count("gallery"), 1);
    EXPECT_EQ(server.count("style"), 1);
    EXPECT_EQ(server.count("script"), 1);
    for (const char* kind : {"image", "font", "media", "icon"})
        EXPECT_EQ(server.count(kind), 0) << kind;
}

TEST_F(ResourceFilterTest, WithoutSkippingEverythingLoadsAndTheSwitchHoldsPerLoad)
{
    // Runs once with a fresh browser and once after a skipping load. The second run shows that
    // turning skipping off affects the next load, not the page already shown.
    for (const bool skipFirst : {false, true}) {
        SCOPED_TRACE(skipFirst ? "after a skipping load" : "from the start");
        // Counts start over each round, so each round's figures are its own.
        server.reset();
        if (skipFirst) {
            browser->setSkipImages(true);
            loadGallery();
            ASSERT_EQ(server.count("image"), 0);
            browser->setSkipImages(false);
            waitUntil([] { return false; }, 1000);
            EXPECT_EQ(server.count("image"), 0) << "the page shown keeps its pictures back";
        }
        browser->setSkipImages(false);
        EXPECT_EQ(loadGallery(), R"([{"id":"1","name":"x"}])");
        // Exactly three, one request per picture, since no-store keeps the load from reusing
        // earlier copies.
        EXPECT_TRUE(waitUntil([&] { return server.count("image") == 3; }, kLoadWaitMs));
        // The font and the icon may be asked for after completion, so the test waits for at least
        // one request of each.
        EXPECT_TRUE(waitUntil([&] { return server.count("font") >= 1; }, kLoadWaitMs));
        EXPECT_TRUE(waitUntil([&] { return server.count("icon") >= 1; }, kLoadWaitMs));
    }
}

} // namespace
