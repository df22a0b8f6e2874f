// Generated pages as a blog's readers see them: inside a standards-mode page under a theme's
// stylesheet (images on the text baseline, padded and bordered cells, a content column), at a
// desktop's width and at a phone's. Every avatar and cell is measured in the engine.
#include "AvatarBoxes.h"
#include "PageLines.h"

#include "generate/PageGenerator.h"
#include "publish/EntryText.h"
#include "sites/ClassicEntry.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

// What a block theme's global styles do to a post's content, a little harsher: a content column
// of 650 px with 24 px of padding on either side, images on the baseline, cells padded and
// bordered, and a gap between the content's blocks.
constexpr const char* kThemeStyles =
    "<meta name='viewport' content='width=device-width, initial-scale=1'><style>"
    "body{margin:0;font:18px/1.6 sans-serif}"
    ".entry-content{max-width:650px;margin:0 auto;padding:0 24px}"
    ".entry-content>*{margin-block-start:1.2rem;margin-block-end:0}"
    "img{max-width:100%;height:auto;vertical-align:baseline;box-sizing:border-box}"
    "table{border-collapse:collapse;width:auto}"
    "td{padding:.5em;border:1px solid #ccc}"
    "</style></head><body><div class='entry-content'>";
constexpr const char* kThemeTail = "</div></body></html>";

// The head of a page in that charset (the page file's GBK, or a post's UTF-8).
std::string themeHead(const char* charset)
{
    return std::string("<!DOCTYPE html><html><head><meta charset='") + charset + "'>" +
           kThemeStyles;
}

constexpr int kDesktop = 1280;
constexpr int kPhone = 390;

// Runs script in page and waits for its answer.
QVariant evaluate(QWebEnginePage& page, const QString& script)
{
    QVariant answer;
    QEventLoop loop;
    page.runJavaScript(script, [&](const QVariant& value) {
        answer = value;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return answer;
}

class PageInThemeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        // Avatars of other sizes and shapes than the cells: the page gives the size.
        writeAvatar("square.png", QSize(96, 96), Qt::darkCyan);
        writeAvatar("wide.png", QSize(50, 40), Qt::darkMagenta);
    }

    void writeAvatar(const QString& name, QSize size, Qt::GlobalColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(folder_.filePath(name)));
    }

    // A payload of count friends whose avatars alternate between the two pictures.
    std::string payload(int count) const
    {
        std::vector<PayloadFriend> friends;
        for (int k = 1; k <= count; ++k)
            friends.push_back(
                {std::to_string(k), "F" + std::to_string(k),
                 "file://" + folder_.filePath(k % 2 ? "square.png" : "wide.png").toStdString()});
        return payloadOf(friends);
    }

    // The page's boxes laid out in a view width pixels wide.
    AvatarBoxes measure(const std::string& pageBytes, int width, const char* charset = "gbk")
    {
        const QString path = folder_.filePath("post.html");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(themeHead(charset).c_str());
        file.write(pageBytes.data(), qint64(pageBytes.size()));
        file.write(kThemeTail);
        file.close();

        QWebEngineView view;
        view.resize(width, 800);
        view.show();
        QEventLoop loop;
        QObject::connect(view.page(), &QWebEnginePage::loadFinished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        view.load(QUrl::fromLocalFile(path));
        loop.exec();
        for (int tries = 0; tries < 100; ++tries) {
            if (evaluate(*view.page(), "Array.from(document.images).every(i => i.complete) && "
                                       "window.innerWidth == " +
                                           QString::number(width))
                    .toBool())
                break;
            QTimer::singleShot(50, &loop, &QEventLoop::quit);
            loop.exec();
        }
        const std::optional<AvatarBoxes> boxes =
            readAvatarBoxes(evaluate(*view.page(), avatarBoxesScript(".entry-content")).toString());
        EXPECT_TRUE(boxes);
        return boxes.value_or(AvatarBoxes{});
    }

    std::string page(const GenerationSettings& settings, int friends)
    {
        const GenerationResult result = generatePage(payload(friends), settings);
        EXPECT_EQ(result.status, GenerationResult::Status::Written) << result.message;
        return result.pageBytes;
    }

    QTemporaryDir folder_;
};

struct GridCase
{
    const char* what;
    PageMode mode;
    const char* name;
    const char* size;   // width and height
    const char* perRow; // friend table
    int friends;
    double naturalWidth; // of the whole grid
    std::size_t cells;   // cells holding a link
};

const GridCase kGrids[] = {
    {"name art of two characters", PageMode::NameArt, "鹭岚", "30", "10", 300, 480, 512},
    {"name art of three characters, small cells", PageMode::NameArt, "王小明", "18", "10", 300, 288,
     768},
    {"a friend table of 300 ten to a row", PageMode::FriendTable, "", "48", "10", 300, 480, 300},
    {"a friend table of 30 twelve to a row", PageMode::FriendTable, "", "30", "12", 30, 360, 30},
};

TEST_F(PageInThemeTest, FittedGridHoldsItsShapeOnADesktopAndScalesDownOnAPhone)
{
    for (const GridCase& c : kGrids) {
        GenerationSettings settings;
        settings.mode = c.mode;
        settings.name = c.name;
        settings.width = settings.height = c.size;
        settings.perRow = c.perRow;
        settings.fontPath = NAMEART_FONT;
        settings.markup = PageMarkup::Fitted;
        const std::string bytes = page(settings, c.friends);
        for (const int width : {kDesktop, kPhone}) {
            const AvatarBoxes boxes = measure(bytes, width);
            // The column is the viewport less the theme's padding, up to 650 px; the view's
            // scroll bar, where it has one, takes its share of the viewport.
            const double column = std::min(650.0, boxes.viewportWidth - 2 * 24);
            const double cell = std::stod(c.size) * std::min(1.0, column / c.naturalWidth);
            const GridExpectation expected{cell, cell};
            const std::string where = std::string(c.what) + " at " + std::to_string(width);
            EXPECT_NEAR(boxes.contentWidth, column, 0.6) << where;
            EXPECT_EQ(boxes.cells.size(), c.cells) << where;
            EXPECT_FALSE(boxes.avatars.empty()) << where;
            EXPECT_EQ(joinedFaults(sizeFaults(boxes.cells, expected)), "") << where << ", cells";
            EXPECT_EQ(joinedFaults(sizeFaults(boxes.avatars, expected)), "")
                << where << ", avatars";
            EXPECT_EQ(joinedFaults(gapFaults(boxes.cells, expected)), "") << where;
            EXPECT_EQ(joinedFaults(pitchFaults(boxes.avatars, expected)), "") << where;
            EXPECT_EQ(joinedFaults(viewportFaults(boxes)), "") << where;
        }
    }
}

// A classic post is shown through WordPress's paragraph filter (wpautop, run here from the
// site's own files): the page written for the classic editor comes out of it with the same grid
// as the page itself, for every mode, glyph size and language of the page's texts.
std::string throughWordPressFilter(const std::string& post)
{
    QProcess site;
    site.start(NAMEART_WORDPRESS_SITE_SCRIPT, {"root"});
    site.waitForFinished(30000);
    const QString wordPress = QString::fromUtf8(site.readAllStandardOutput()).trimmed();
    QProcess php;
    php.start("php", {NAMEART_WORDPRESS_AUTOP, wordPress});
    php.write(post.data(), qint64(post.size()));
    php.closeWriteChannel();
    php.waitForFinished(30000);
    EXPECT_EQ(php.exitCode(), 0) << php.readAllStandardError().toStdString();
    return php.readAllStandardOutput().toStdString();
}

TEST_F(PageInThemeTest, AClassicPostThroughWordPressFilterKeepsTheGrid)
{
    struct ClassicCase
    {
        const char* what;
        PageMode mode;
        int dots;
        bool english;
        const char* perRow;
        double columns;
    };
    const ClassicCase cases[] = {
        {"name art, 16 dots", PageMode::NameArt, 16, false, "10", 16},
        {"name art, 16 dots, English", PageMode::NameArt, 16, true, "10", 16},
        {"name art, 24 dots", PageMode::NameArt, 24, false, "10", 24},
        {"name art, 32 dots, English", PageMode::NameArt, 32, true, "10", 32},
        {"friend table", PageMode::FriendTable, 16, false, "10", 10},
        {"friend table, English", PageMode::FriendTable, 16, true, "12", 12},
    };
    for (const ClassicCase& c : cases) {
        GenerationSettings settings;
        settings.mode = c.mode;
        settings.name = "鹭岚";
        settings.width = settings.height = "30";
        settings.perRow = c.perRow;
        settings.glyphSize = c.dots;
        settings.fontPath = NAMEART_FONT;
        settings.markup = PageMarkup::Fitted;
        if (c.english)
            settings.texts = {"Tip: point at an avatar to see the friend's name, click it to "
                              "visit them",
                              "Name: "};
        const std::string bytes = page(settings, 300);
        // The text the classic editor gets: the page file read back as the filler reads it.
        const QString file = folder_.filePath("page.html");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), qint64(bytes.size()));
        out.close();
        const std::optional<std::string> entry = readEntryText(file.toStdString());
        ASSERT_TRUE(entry);
        const std::string shown = throughWordPressFilter(classicEntry(*entry));
        ASSERT_FALSE(shown.empty());
        for (const int width : {kDesktop, kPhone}) {
            const std::string where = std::string(c.what) + " at " + std::to_string(width);
            const AvatarBoxes asWritten = measure(bytes, width);
            const AvatarBoxes boxes = measure(shown, width, "utf-8");
            const double column = std::min(650.0, boxes.viewportWidth - 2 * 24);
            const double cell = 30 * std::min(1.0, column / (30 * c.columns));
            const GridExpectation expected{cell, cell};
            EXPECT_EQ(boxes.cells.size(), asWritten.cells.size()) << where;
            EXPECT_EQ(boxes.avatars.size(), asWritten.avatars.size()) << where;
            EXPECT_EQ(joinedFaults(sizeFaults(boxes.cells, expected)), "") << where << ", cells";
            EXPECT_EQ(joinedFaults(sizeFaults(boxes.avatars, expected)), "")
                << where << ", avatars";
            EXPECT_EQ(joinedFaults(gapFaults(boxes.cells, expected)), "") << where;
            EXPECT_EQ(joinedFaults(pitchFaults(boxes.avatars, expected)), "") << where;
            EXPECT_EQ(joinedFaults(viewportFaults(boxes)), "") << where;
        }
    }
}

// The same measurement sees what the original markup suffers under a theme, so that it can
// tell a fitted page from one that is not.
TEST_F(PageInThemeTest, OriginalMarkupIsStripedOnADesktopAndSqueezedOnAPhone)
{
    GenerationSettings settings;
    settings.name = "鹭岚";
    settings.fontPath = NAMEART_FONT;
    const std::string bytes = page(settings, 300);
    const GridExpectation expected{30, 30};

    const AvatarBoxes desktop = measure(bytes, kDesktop);
    EXPECT_FALSE(gapFaults(desktop.cells, expected).empty());

    const AvatarBoxes phone = measure(bytes, kPhone);
    EXPECT_FALSE(sizeFaults(phone.cells, expected).empty() && viewportFaults(phone).empty());
}

} // namespace
