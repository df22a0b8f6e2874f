#pragma once

#include "TemporaryFolder.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>

// A program run as a user runs it from a shell, its output kept apart.
struct ProcessRun
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string shellQuoted(const std::string& arg)
{
    std::string q = "'";
    for (const char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the command (a program and its arguments) with standard input from stdinPath; prefix
// goes before it unquoted ("env -i", a variable assignment). Its output is caught in folder.
inline ProcessRun runProgram(const std::vector<std::string>& command, const std::string& stdinPath,
                             const TemporaryFolder& folder, const std::string& prefix = {})
{
    std::string line = prefix;
    for (const std::string& arg : command)
        line += " " + shellQuoted(arg);
    line += " <" + shellQuoted(stdinPath) + " >" + shellQuoted(folder.file("stdout")) + " 2>" +
            shellQuoted(folder.file("stderr"));
    const int status = std::system(line.c_str());
    ProcessRun result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = TemporaryFolder::read(folder.file("stdout"));
    result.err = TemporaryFolder::read(folder.file("stderr"));
    return result;
}
