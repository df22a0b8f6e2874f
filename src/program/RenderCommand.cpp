/*
 * Serves --render. It reads a page file, hands its bytes to PictureMaker and runs a local event
 * loop until the finished signal carries the result. The reason for a failure goes to standard
 * error, prefixed "nameart --render: ", and the saved picture's summary goes to standard output.
 */
#include "program/RenderCommand.h"

#include "base/UiText.h"
#include "picture/PictureMaker.h"

#include <QEventLoop>
#include <QFile>
#include <cstdio>

namespace {

void printLine(FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    // Flushed at once, so lines keep their order even when the stream is a pipe.
    std::fflush(stream);
}

int fail(const QString& reason)
{
    printLine(stderr, QStringLiteral("nameart --render: ") + reason);
    return 1;
}

} // namespace

int renderPageFile(const QString& pagePath, const QString& pngPath, int timeLimitSeconds)
{
    QFile file(pagePath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QString::fromStdString(commandLineText("RenderCommand", "cannot read %1: %2"))
                        .arg(pagePath, file.errorString()));
    const QByteArray page = file.readAll();

    PictureMaker maker;
    // Seconds become milliseconds: 30 gives 30000.
    maker.setTimeLimit(timeLimitSeconds * 1000);
    PictureMaker::Result result;
    QEventLoop loop;
    // The result is copied out before the loop quits, so it outlives the signal's argument.
    QObject::connect(&maker, &PictureMaker::finished, &loop, [&](const PictureMaker::Result& made) {
        result = made;
        loop.quit();
    });
    QObject::connect(&maker, &PictureMaker::undecodableTypes, [](const QString& text) {
        printLine(stderr, QStringLiteral("nameart --render: ") + text);
    });
    maker.start(page.toStdString(), pngPath);
    // The loop runs only while the maker is still running; a start that has already ended is not
    // waited on, and the result as it stands is used.
    if (maker.isRunning())
        loop.exec();
    // An unsaved picture gives its reason and status 1.
    if (!result.saved)
        return fail(result.error);
    printLine(stdout, QStringLiteral("picture saved: ") + pictureSummary(result));
    return 0;
}
