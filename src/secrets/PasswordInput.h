#pragma once

#include <optional>
#include <string>

// A password given to an unattended run without putting it on the command line, where every
// local user can read it (ps, /proc) and the shell's history keeps it.

// The first line of the file, without its line end. Refused, with a one-line reason in error:
// a file its group or others can read (as ssh refuses an open key), a file that cannot be read,
// and an empty first line.
std::optional<std::string> readPasswordFile(const std::string& path, std::string& error);

// One line from the open descriptor (standard input), without its line end. Refused: a closed
// descriptor, an input that ends before a line, and an empty line.
std::optional<std::string> readPasswordLine(int fd, std::string& error);
