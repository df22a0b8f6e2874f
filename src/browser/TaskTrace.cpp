#include "browser/TaskTrace.h"

#include <QElapsedTimer>
#include <atomic>
#include <cstdio>

namespace {

std::atomic<bool> on{false};
QElapsedTimer traceClock; // started before any other thread reads it

} // namespace

namespace TaskTrace {

void enable()
{
    traceClock.start();
    on = true;
}

bool enabled()
{
    return on;
}

qint64 now()
{
    return on ? traceClock.elapsed() : 0;
}

void line(const QString& text)
{
    line(text, now());
}

// One call of fprintf per line: lines from different threads never mix.
void line(const QString& text, qint64 atMs)
{
    if (!on)
        return;
    const QByteArray bytes = QStringLiteral("nameart: %1.%2 s  %3\n")
                                 .arg(atMs / 1000, 4)
                                 .arg(atMs % 1000, 3, 10, QChar(u'0'))
                                 .arg(text)
                                 .toLocal8Bit();
    std::fputs(bytes.constData(), stderr);
    std::fflush(stderr);
}

} // namespace TaskTrace
