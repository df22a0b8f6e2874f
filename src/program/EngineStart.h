#pragma once

#include <string>
#include <vector>

// What the program does before the browser engine starts.

// Without --verbose the engine keeps its chatter to itself: its graphics set-up and start
// parameters, printed at every start, and its internal errors, which change nothing for the
// user. What the user sets in the environment (QT_LOGGING_RULES, a --log-level among the
// engine's flags) still wins.
void quietEngine();

// Its locale files are Debian's, its pages are open to screen readers, and as root its sandbox
// is off, said in one line.
void prepareEngine();

// The folders in which the engine may make a folder of its own as it starts: its helper
// program's and its resources', where the user's variables or Qt put them.
std::vector<std::string> engineFolders();
