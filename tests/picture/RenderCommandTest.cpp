// nameart --render PAGE --png FILE, run as a user runs it, on pages written without a site.
#include "generate/PageGenerator.h"
#include "picture/PicturePainter.h"

#include "AvatarServer.h"
#include "PageLines.h"
#include "SyntheticFont.h"
#include "TemporaryFolder.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// What one run of nameart left. exitCode stays -1 if the run did not end normally or was killed
// after the wait.
struct ProcessRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

ProcessRun runNameart(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(NAMEART_PATH), arguments);
    // Standard input is closed at once, so the program never waits on it.
    process.closeWriteChannel();
    ProcessRun run;
    // The wait lasts up to 90 s. A run that takes longer is killed and returned with exitCode -1
    // and no output.
    if (!process.waitForFinished(90000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash also reads as -1, so no test can mistake it for a chosen exit code.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

class RenderCommandTest : public testing::Test
{
protected:
    // A page of name art, as nameart-gen writes it: the friends given, then two whose avatars
    // nobody serves. Its two lit dots show the first two friends' avatars.
    QString writePage(const std::vector<PayloadFriend>& more = {})
    {
        // The font's 啊 has just two drawn dots, which are the page's only lit cells.
        SyntheticFont font(SyntheticFont::kAh + 1);
        Glyph glyph{};
        glyph[0] = 0x80; // row 0, column 0
        glyph[3] = 0x01; // row 1, column 15
        font.set(SyntheticFont::kAh, glyph);
        GenerationSettings settings;
        settings.fontPath = folder_.write("HZK16", font.bytes());
        settings.name = "啊";
        // Neither address can answer: port 1 on localhost refuses, and avatars.invalid never
        // resolves.
        std::vector<PayloadFriend> friends = {{"1", "A", R"(http:\/\/127.0.0.1:1\/1.jpg)"},
                                              {"2", "B", R"(http:\/\/avatars.invalid\/2.jpg)"}};
        // Friends in more go before these two, so they take the first lit dot.
        friends.insert(friends.begin(), more.begin(), more.end());
        const GenerationResult page = generatePage(payloadOf(friends), settings);
        return QString::fromStdString(folder_.write("temp.html", page.pageBytes));
    }

    QString png() const { return QString::fromStdString(folder_.file("page.png")); }

    TemporaryFolder folder_;
};

TEST_F(RenderCommandTest, FailedAvatarsGiveGreyCellsTheirCountAndWhy)
{
    const AvatarServer server;
    const ProcessRun run =
        runNameart({"--render", writePage({{"3", "C", server.address("good.png")}}), "--png", png(),
                    "--timeout", "20"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Only two cells are lit, so only two avatars are counted: friend C's from the server and
    // friend 1's refused one. Friend 2's never enters the count.
    EXPECT_TRUE(run.out.contains("avatars: 2, failed: 1 (connection refused: 1)"))
        << run.out.toStdString();
    const QImage image(png());
    // These settings give 30-pixel cells and, as the size shows, four blank rows of 20 pixels
    // below the 16 character rows.
    ASSERT_EQ(image.size(), QSize(16 * 30, 16 * 30 + 4 * 20));
    EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::red)) << "the served avatar";
    // Row 1, column 15 has its centre at (465, 45). Cell (0, 1), centred at (45, 15), is unlit.
    EXPECT_EQ(image.pixelColor(15 * 30 + 15, 30 + 15), kFailedAvatarColour);
    EXPECT_EQ(image.pixelColor(45, 15), QColor(Qt::white));
}

TEST_F(RenderCommandTest, APageWhoseAvatarsNoneCanBeHadExitsOneWithTheReasons)
{
    const ProcessRun run = runNameart({"--render", writePage(), "--png", png(), "--timeout", "20"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    // Exactly one line on standard error carries every reason.
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("none of the 2 avatars could be had: connection refused: 1, "
                                 "host avatars.invalid not found: 1"))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(png())) << "no grey picture";
}

TEST_F(RenderCommandTest, WhatCannotBeRenderedExitsOneWithAOneLineReason)
{
    // A page file that does not exist and one that is empty both fail the same way, with no
    // picture written.
    const QStringList pages = {QString::fromStdString(folder_.file("no-such-page.html")),
                               QString::fromStdString(folder_.write("empty.html", ""))};
    for (const QString& page : pages) {
        const ProcessRun run = runNameart({"--render", page, "--png", png()});
        EXPECT_EQ(run.exitCode, 1) << page.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(png()));
}

TEST_F(RenderCommandTest, PngAndRenderGoTogether)
{
    // Either option without the other is a usage error with exit code 2, and the message names
    // --png.
    for (const QStringList& arguments :
         {QStringList{"--render", writePage()}, QStringList{"--png", png()}}) {
        const ProcessRun run = runNameart(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("--png")) << run.err.toStdString();
    }
}

} // namespace
