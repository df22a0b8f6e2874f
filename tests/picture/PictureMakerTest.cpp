// Pictures of pages made from the avatars of the simulated site: solid-colour avatars, one
// that is missing, and avatars only a logged-in visitor may fetch.
#include "picture/PictureMaker.h"
#include "SiteProcess.h"
#include "WaitUntil.h"
#include "generate/PageGenerator.h"
#include "picture/ImageTypes.h"
#include "picture/PicturePainter.h"

#include "AvatarServer.h"
#include "AvatarSvg.h"
#include "PageLines.h"
#include "SyntheticFont.h"
#include "TemporaryFolder.h"

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Side in pixels of one picture cell. The fixture sets the page's width and height to it, and the
// pixel checks below work out cell positions from it.
constexpr int kCell = 10;
// Drawn dots of 啊 in the test font, in page order: (row, column).
const std::vector<std::pair<int, int>> kDots = {{0, 0}, {0, 15}, {7, 6}, {7, 7}, {15, 3}};

class PictureMakerTest : public testing::Test
{
protected:
    // Builds a test font whose only drawn character is 啊 and writes it to the temporary folder. It
    // also sets up a one-character page of kCell-pixel cells with one blank row. Tests change
    // settings_ before they make a page.
    PictureMakerTest()
    {
        SyntheticFont font(SyntheticFont::kAh + 1);
        Glyph glyph{};
        // Glyph starts with every bit clear. Each row takes two bytes, with the leftmost column in
        // the top bit: (7, 6) sets bit 0x80 >> 6 = 0x02 of byte 2 * 7 + 0 = 14, and (0, 15) sets
        // 0x01 of byte 1.
        for (const auto& [row, column] : kDots)
            glyph[2 * row + column / 8] |= static_cast<std::uint8_t>(0x80 >> (column % 8));
        font.set(SyntheticFont::kAh, glyph);
        // The page generator reads the font from this file, so the font has to be written before
        // any page is made.
        settings_.fontPath = folder_.write("HZK16", font.bytes());
        settings_.name = "啊";
        // Both sides are given as the text "10", the same kCell that centreOfCell reckons with.
        settings_.width = settings_.height = std::to_string(kCell);
        // The first test measures this one blank row as 20 extra pixels of height, whatever the
        // cell size.
        settings_.blankRows = "1";
    }

    // The site with the demo account and friends 101, 102 and 103.
    void startSite()
    {
        // Three friends, numbered 101 to 103 the same way page() numbers its friends, so the ids
        // on the page match friends the site knows.
        const std::string data = folder_.write(
            "site.json", R"({"friends": [{"id": "101", "name": "A"}, {"id": "102", "name": "B"},)"
                         R"( {"id": "103", "name": "C"}]})");
        // The simulated site runs as a separate process that reads this file. Tests that only use
        // AvatarServer never start it and leave site_ empty.
        site_ = std::make_unique<SiteProcess>(QStringList{"--data", QString::fromStdString(data)});
        ASSERT_TRUE(site_->started());
    }

    // A name-art page of three friends whose avatars are at these addresses on the site.
    std::string page(const std::vector<std::string>& paths)
    {
        // Each path becomes one friend's avatar address under the site's base, in the order given:
        // the first path belongs to friend 101, the second to 102, and so on.
        std::vector<PayloadFriend> friends;
        for (std::size_t k = 0; k < paths.size(); ++k) {
            std::string head = site_->base().toStdString() + paths[k];
            std::string escaped;
            for (const char c : head)
                escaped += c == '/' ? std::string("\\/") : std::string(1, c);
            friends.push_back({std::to_string(101 + k), "F", escaped});
        }
        // Generation is only expected, not asserted. A failed page still returns its bytes, and
        // the test goes on to report what the maker does with them.
        const GenerationResult result = generatePage(payloadOf(friends), settings_);
        EXPECT_EQ(result.status, GenerationResult::Status::Written) << result.message;
        return result.pageBytes;
    }

    // Runs one PictureMaker to its finished signal and writes page.png in the temporary folder. A
    // zero time limit leaves the maker's own limit in place. When undecodable is given, it
    // receives the text of the undecodableTypes signal.
    PictureMaker::Result make(const std::string& pageBytes,
                              const QList<QNetworkCookie>& cookies = {}, int timeLimitMs = 0,
                              QString* undecodable = nullptr)
    {
        PictureMaker maker;
        if (timeLimitMs > 0)
            maker.setTimeLimit(timeLimitMs);
        if (undecodable)
            QObject::connect(&maker, &PictureMaker::undecodableTypes,
                             [&](const QString& text) { *undecodable = text; });
        // finished fills result, and result being set is the only sign that the run has ended.
        std::optional<PictureMaker::Result> result;
        QObject::connect(&maker, &PictureMaker::finished,
                         [&](const PictureMaker::Result& made) { result = made; });
        maker.start(pageBytes, QString::fromStdString(folder_.file("page.png")), cookies);
        // start does not block: the maker must still be running right after it, and the work is
        // done while waitUntil lets events through.
        EXPECT_TRUE(maker.isRunning());
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }, 60000));
        // A run that never finishes gives a default Result, so the test's checks fail instead of
        // reading an empty optional.
        return result.value_or(PictureMaker::Result{});
    }

    static QColor colourOf(const std::string& id)
    {
        // The colour the simulated site draws for that friend's avatar. It comes from the same
        // sitesim function, so no colour is written into the tests.
        return QColor(QString::fromStdString(sitesim::avatarColour(id)));
    }

    // Reads the middle pixel of a cell: row 7, column 6 is pixel (6 * 10 + 5, 7 * 10 + 5) = (65,
    // 75).
    static QColor centreOfCell(const QImage& image, int row, int column)
    {
        return image.pixelColor(column * kCell + kCell / 2, row * kCell + kCell / 2);
    }

    // Holds the font, the site data, the picture and any other file a test writes.
    TemporaryFolder folder_;
    GenerationSettings settings_;
    std::unique_ptr<SiteProcess> site_;
};

TEST_F(PictureMakerTest, LitCellsShowTheirAvatarsUnlitOnesWhiteMissingOnesGrey)
{
    // page() needs the running site for its base address.
    startSite();
    // The third friend's avatar does not exist on the site.
    const std::string pageBytes =
        page({"/avatar/101.svg?plain", "/avatar/102.svg?plain", "/avatar/999999.svg"});
    const PictureMaker::Result result = make(pageBytes);
    ASSERT_TRUE(result.saved) << result.error.toStdString();
    // There are three avatar addresses on the page, and the site answers one of them as missing.
    EXPECT_EQ(result.avatars, 3);
    EXPECT_EQ(result.failedAvatars, 1);

    QImage image(QString::fromStdString(folder_.file("page.png")));
    ASSERT_FALSE(image.isNull());
    // 16 columns; 16 rows of the character and one blank row of 20 pixels.
    EXPECT_EQ(image.size(), QSize(16 * kCell, 16 * kCell + 20));
    // result.size and result.bytes must describe the file as saved: the image's dimensions and its
    // byte count on disk.
    EXPECT_EQ(result.size, image.size());
    EXPECT_EQ(result.bytes, QFileInfo(QString::fromStdString(folder_.file("page.png"))).size());

    int grey = 0;
    for (const auto& [row, column] : kDots) {
        // Lit cells take friends in turn by their place in page order, modulo three. (0, 15) is
        // place 15, index 0, friend 101. (7, 6) is place 118, index 1, friend 102. (7, 7) is place
        // 119, index 2, the missing avatar. (0, 0) and (15, 3), places 0 and 243, both fall to
        // index 0. So exactly one lit cell is grey.
        const int friendIndex = (row * 16 + column) % 3;
        const QColor expected =
            friendIndex == 2 ? kFailedAvatarColour : colourOf(std::to_string(101 + friendIndex));
        EXPECT_EQ(centreOfCell(image, row, column), expected) << row << "," << column;
        // The whole cell, corners too.
        EXPECT_EQ(image.pixelColor(column * kCell, row * kCell), expected);
        EXPECT_EQ(image.pixelColor(column * kCell + kCell - 1, row * kCell + kCell - 1), expected);
        grey += friendIndex == 2;
    }
    // greyCells counts cells drawn grey, here one, rather than avatars that failed.
    EXPECT_EQ(result.greyCells, grey);
    // Cells not among kDots stay white, whichever friend their place would fall to.
    for (const auto& [row, column] : {std::pair{0, 1}, {1, 0}, {7, 5}, {15, 15}})
        EXPECT_EQ(centreOfCell(image, row, column), QColor(Qt::white));
    // The bottom-left pixel lies in the blank row, which is white too.
    EXPECT_EQ(image.pixelColor(0, image.height() - 1), QColor(Qt::white));
}

// The session cookie a login on the site gives.
QNetworkCookie logIn(const QString& base)
{
    // Logs in as the demo account with a form post.
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(base + "/GLogin.do"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // The cookie comes with the redirect that answers the login.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QUrlQuery form;
    form.addQueryItem("email", "demo@nameart.test");
    form.addQueryItem("password", "demo123");
    QNetworkReply* reply = network.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
    waitUntil([&] { return reply->isFinished(); });
    // Qt parses the Set-Cookie header into cookies, and only the first one is used.
    const auto cookies =
        reply->header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>();
    reply->deleteLater();
    // An empty cookie means the login gave none; the test asserts on its value.
    if (cookies.isEmpty())
        return QNetworkCookie();
    QNetworkCookie cookie = cookies.first();
    // The domain is set to the site's host so that the cookie matches the avatar requests the
    // maker sends to that host.
    cookie.setDomain(QUrl(base).host());
    return cookie;
}

TEST_F(PictureMakerTest, AvatarsBehindTheLoginComeWithTheSessionsCookies)
{
    startSite();
    const std::string pageBytes =
        page({"/avatar/101.svg?plain&login", "/avatar/102.svg?plain&login",
              "/avatar/103.svg?plain&login"});
    // Without cookies, each of the three avatars is refused, so there is nothing to draw and
    // nothing is saved.
    const PictureMaker::Result outsider = make(pageBytes);
    EXPECT_FALSE(outsider.saved) << "no avatar could be had";
    EXPECT_EQ(outsider.failedAvatars, 3);
    // Failures are grouped by reason with a count: three refusals appear under one "HTTP 403".
    EXPECT_TRUE(outsider.error.contains("HTTP 403: 3")) << outsider.error.toStdString();

    const QNetworkCookie session = logIn(site_->base());
    ASSERT_FALSE(session.value().isEmpty());
    // The same page again, now with the session cookie handed to start so that the maker sends it
    // with its avatar requests.
    const PictureMaker::Result member = make(pageBytes, {session});
    ASSERT_TRUE(member.saved) << member.error.toStdString();
    EXPECT_EQ(member.failedAvatars, 0);
    const QImage image(QString::fromStdString(folder_.file("page.png")));
    // Cell (0, 0) falls to friend 101, as in the first test.
    EXPECT_EQ(centreOfCell(image, 0, 0), colourOf("101"));
}

TEST_F(PictureMakerTest, AddressesNoOneAnswersFailWithinTheTimeLimit)
{
    // A page of avatars that cannot be fetched: a closed port, a name that never resolves,
    // an address that is not http.
    settings_.name = "啊啊";
    // Port 1 on localhost is expected to refuse connections, and .invalid is a top-level domain
    // reserved never to resolve.
    std::vector<PayloadFriend> friends = {
        {"1", "A", R"(http:\/\/127.0.0.1:1\/a.png)"},
        {"2", "B", R"(http:\/\/avatar.invalid\/b.png)"},
        {"3", "C", R"(ftp:\/\/127.0.0.1\/c.png)"},
    };
    // No site is started, since no avatar on this page comes from one.
    const GenerationResult page = generatePage(payloadOf(friends), settings_);
    QElapsedTimer clock;
    clock.start();
    const PictureMaker::Result result = make(page.pageBytes);
    EXPECT_EQ(result.avatars, 3);
    EXPECT_EQ(result.failedAvatars, 3);
    // All three must fail well before make's 60-second wait runs out.
    EXPECT_LT(clock.elapsed(), 45000);
    // A picture of grey cells only is not saved: the outcome says why none could be had.
    EXPECT_FALSE(result.saved);
    // With no picture saved, no file is left behind either.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder_.file("page.png"))));
    // The one error text holds both the English reasons with their counts and the Chinese form of
    // the refused count, which uses "×1" in place of ": 1".
    for (const char* reason : {"connection refused: 1", "host avatar.invalid not found: 1",
                               "not an http address: 1", "连接被拒绝 ×1"})
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(reason))) << result.error.toStdString();
    EXPECT_FALSE(result.error.contains('\n'));
}

TEST_F(PictureMakerTest, FailedAvatarsAreCountedByReason)
{
    // A local avatar server. What each named address gives is shown by the failures counted below.
    // Unlike the site, it needs no startSite.
    const AvatarServer server;
    // The friend table: every friend's avatar is on the page.
    settings_.mode = PageMode::FriendTable;
    // In the friend table every friend appears, so all eight addresses are fetched.
    // "missing.png?2" differs from "missing.png" only by its query, yet it counts as another
    // avatar and a second 404.
    const std::vector<PayloadFriend> friends = {
        {"1", "A", server.address("good.png")},
        {"2", "B", server.address("missing.png")},   // 404
        {"3", "C", server.address("missing.png?2")}, // 404 again
        {"4", "D", server.address("forbidden.png")},
        {"5", "E", server.address("broken.png")},
        {"6", "F", server.address("strange")},
        {"7", "G", server.address("slow.png")},
        {"8", "H", R"(http:\/\/127.0.0.1:1\/refused.png)"},
    };
    const GenerationResult page = generatePage(payloadOf(friends), settings_);
    // A 1000 ms limit, so slow.png ends as a time-out.
    const PictureMaker::Result result = make(page.pageBytes, {}, 1000);
    // good.png is had, so the picture is saved with grey cells for the other seven.
    ASSERT_TRUE(result.saved) << result.error.toStdString();
    EXPECT_EQ(result.avatars, 8);
    EXPECT_EQ(result.failedAvatars, 7);
    // The reasons come in the order the friends first meet them in the table, each with its count.
    // An undecodable avatar is named by its format: png for broken.png and x-nameart-test for
    // "strange".
    EXPECT_EQ(QString::fromStdString(describeAvatarFailures(result.failures)),
              "HTTP 404: 2, HTTP 403: 1, format png cannot be decoded: 1, format "
              "x-nameart-test cannot be decoded: 1, time-out: 1, connection refused: 1");
    // pictureSummary ends with the totals and the same reason list in brackets, in the form
    // nameart --render prints.
    EXPECT_TRUE(pictureSummary(result).endsWith(
        "avatars: 8, failed: 7 (HTTP 404: 2, HTTP 403: 1, format png cannot be decoded: 1, "
        "format x-nameart-test cannot be decoded: 1, time-out: 1, connection refused: 1)"))
        << pictureSummary(result).toStdString();
    // describePicture gives the Chinese sentence for the user: the failed count over the total,
    // then each reason with "×" and its count.
    EXPECT_TRUE(describePicture(result).contains(
        QString::fromUtf8("7/8 个头像未能载入，以灰色格子代替：HTTP 404 ×2，HTTP 403 ×1")))
        << describePicture(result).toStdString();
}

// An avatar is read only up to a fixed size: one whose answer says it is larger, or that keeps
// coming, is cut off and counted as failed with its reason.
TEST_F(PictureMakerTest, AvatarsLargerThanTheLimitFailWithTheirReason)
{
    const AvatarServer server;
    settings_.mode = PageMode::FriendTable;
    const std::vector<PayloadFriend> friends = {
        {"1", "A", server.address("good.png")},
        {"2", "B", server.address("huge.png")},
        {"3", "C", server.address("endless.png")},
    };
    const GenerationResult page = generatePage(payloadOf(friends), settings_);
    QElapsedTimer clock;
    clock.start();
    // The 40-second limit lies above the 30-second bound checked next, so only the size cut-off
    // can end endless.png in time.
    const PictureMaker::Result result = make(page.pageBytes, {}, 40000);
    ASSERT_TRUE(result.saved) << result.error.toStdString();
    EXPECT_LT(clock.elapsed(), 30000) << "cut off, not left to run into the time limit";
    // good.png still comes through, and the other two share one reason.
    EXPECT_EQ(result.failedAvatars, 2);
    EXPECT_EQ(QString::fromStdString(describeAvatarFailures(result.failures)),
              "larger than 8 MiB: 2");
    EXPECT_TRUE(describePicture(result).contains(QString::fromUtf8("大于 8 MiB ×2")))
        << describePicture(result).toStdString();
}

// As on a system without Qt's SVG plugin: the site's SVG avatars are named at the start,
// with the package that decodes them, and no grey picture is saved.
TEST_F(PictureMakerTest, AvatarsOfATypeNoPluginDecodesAreNamedWithTheirPackage)
{
    // The site still serves the SVG avatars; only the means to decode them is taken away.
    startSite();
    const std::string pageBytes =
        page({"/avatar/101.svg?plain", "/avatar/102.svg?plain", "/avatar/103.svg?plain"});
    // No plugin folder: PNG, built into Qt, is all that is left. Works in a process that has
    // not yet decoded SVG, as each test's own under ctest.
    QCoreApplication::setLibraryPaths({});
    // Once this process has loaded the plugin, emptying the library paths no longer takes SVG
    // away, so the test has nothing to show and skips.
    if (QImageReader::supportedImageFormats().contains("svg"))
        GTEST_SKIP() << "the SVG plugin was loaded earlier in this process";
    QString undecodable;
    const PictureMaker::Result result = make(pageBytes, {}, 0, &undecodable);
    // The package this release keeps the plugin in.
    const std::string package = packageForImageType("svg", thisSystemRelease());
    // The undecodableTypes text names the type, the package for this release, and how many avatars
    // are of that type. The expectation is built from the same packageForImageType call, so it
    // holds on any release.
    EXPECT_EQ(undecodable.toStdString(), "cannot decode the avatars' image type here: svg "
                                         "(install " +
                                             package + ") for 3 avatars");
    // With every avatar undecodable, nothing is saved, just as when every avatar is unreachable.
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.failedAvatars, 3);
    EXPECT_TRUE(result.error.contains(QString::fromStdString(
        "none of the 3 avatars could be had: format svg cannot be decoded (install " + package +
        "): 3")))
        << result.error.toStdString();
}

TEST_F(PictureMakerTest, WhatCannotBeMadeSaysWhyInOneLine)
{
    // Five thousand blank rows, at the 20 pixels each that the first test measures, make a page
    // 160 + 100000 pixels high, which the maker does not save.
    settings_.blankRows = "5000";
    const GenerationResult tooLarge = generatePage(payloadOf({{"1", "A", "x"}}), settings_);
    PictureMaker::Result result = make(tooLarge.pageBytes);
    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_FALSE(result.error.contains('\n'));

    settings_.blankRows = "0";
    // Whatever bytes a page made from an empty name yields, the maker must end unsaved with a
    // reason.
    settings_.name = "";
    result = make(generatePage(payloadOf({{"1", "A", "x"}}), settings_).pageBytes);
    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.error.isEmpty());

    settings_.name = "啊";
    const AvatarServer server;
    // This case needs its own maker, because make() always writes page.png in the folder and this
    // case needs a path in a folder that does not exist.
    PictureMaker maker;
    std::optional<PictureMaker::Result> unwritable;
    QObject::connect(&maker, &PictureMaker::finished,
                     [&](const PictureMaker::Result& made) { unwritable = made; });
    maker.start(
        generatePage(payloadOf({{"1", "A", server.address("good.png")}}), settings_).pageBytes,
        QString::fromStdString(folder_.file("no-such-folder/page.png")));
    // The avatar loads from the local server, so writing the file is what fails, and the error
    // names the missing folder.
    ASSERT_TRUE(waitUntil([&] { return unwritable.has_value(); }, 30000));
    EXPECT_FALSE(unwritable->saved);
    EXPECT_TRUE(unwritable->error.contains("no-such-folder")) << unwritable->error.toStdString();
}

} // namespace
