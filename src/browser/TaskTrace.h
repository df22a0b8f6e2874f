#pragma once

#include <QString>

// What the task does and when, one line each on standard error, for nameart --verbose: each
// page asked for and arrived (with its status and size), each step's beginning and end. Off
// unless switched on, and then nothing at all is written. Lines may come from the engine's
// own threads.
namespace TaskTrace {

// Switched on once, before the engine starts; lines are stamped with the seconds since.
void enable();
bool enabled();

// Milliseconds since enable(): when something happened, for a line written later.
qint64 now();
void line(const QString& text);
void line(const QString& text, qint64 atMs);

} // namespace TaskTrace
