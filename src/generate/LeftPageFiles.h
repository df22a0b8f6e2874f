#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Page files that runs which ended without cleaning up left behind: a run killed by the system
// or by a script's time limit never deletes its own, and since every run names its file anew,
// no later run writes over it either. Each start of the program removes those of runs that no
// longer run, once they are older than a day: a page file that a failed task told the user to
// open stays for that day.

// How long a page file of an ended run is kept.
inline constexpr std::chrono::hours kLeftPageFileKept{24};

// The process that wrote a page file, from the file's name: "temp-PID-TOKEN.html" as
// pageFileName makes it, or the part of one that was being written when its run was killed
// ("temp-PID-TOKEN.html.part-PID-N"). Nothing for any other name.
std::optional<long> pageFileWriter(std::string_view fileName);

// Whether the file is a page file whose writer no longer runs and which has not been changed
// for longer than kLeftPageFileKept (age is the time since its last change).
bool isLeftPageFile(std::string_view fileName, std::chrono::seconds age,
                    const std::function<bool(long)>& processRuns);

// Whether a process with this id runs (in this process's namespace).
bool processRuns(long processId);

// Removes the left page files in folder and gives their names. A file another run removes at
// the same moment, or one that cannot be removed, is passed over.
std::vector<std::string> removeLeftPageFiles(const std::string& folder);
