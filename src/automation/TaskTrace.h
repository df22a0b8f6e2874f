#pragma once

#include <QString>
#include <functional>
#include <string>

// What the task does and when, one line each on standard error, for nameart --verbose: each
// page asked for and arrived (with its status and size), each step's beginning and end. Off
// unless switched on, and then nothing at all is written. Lines may come from the engine's
// own threads.
namespace TaskTrace {

// Lines go to sink (standard error by default), each stamped with the seconds since this
// call.
void enable(std::function<void(const std::string& line)> sink = {});
void disable();
bool enabled();

// Milliseconds since enable(): when something happened, for a line written later.
qint64 now();
void line(const QString& text);
void line(const QString& text, qint64 atMs);

} // namespace TaskTrace
