#include "automation/TaskTrace.h"

#include <QElapsedTimer>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

std::atomic<bool> on{false};
std::mutex lock; // the sink and the clock, set while no line is being written
std::function<void(const std::string&)> sink;
QElapsedTimer traceClock;

void toStandardError(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

} // namespace

namespace TaskTrace {

void enable(std::function<void(const std::string& line)> to)
{
    const std::lock_guard guard(lock);
    sink = to ? std::move(to) : toStandardError;
    traceClock.start();
    on = true;
}

void disable()
{
    const std::lock_guard guard(lock);
    on = false;
    sink = nullptr;
}

bool enabled()
{
    return on;
}

qint64 now()
{
    const std::lock_guard guard(lock);
    return traceClock.isValid() ? traceClock.elapsed() : 0;
}

void line(const QString& text)
{
    line(text, now());
}

void line(const QString& text, qint64 ms)
{
    if (!on)
        return;
    const std::lock_guard guard(lock);
    if (!sink)
        return;
    sink(QStringLiteral("nameart: %1.%2 s  %3")
             .arg(ms / 1000, 4)
             .arg(ms % 1000, 3, 10, QChar(u'0'))
             .arg(text)
             .toStdString());
}

} // namespace TaskTrace
