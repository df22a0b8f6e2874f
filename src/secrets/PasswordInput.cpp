/*
 * Reads a password from a named file or from an open descriptor with plain POSIX calls. Both read
 * one byte at a time up to the first newline, so nothing after the first line is consumed from
 * standard input. Each refusal fills error with a translated one-line message and returns nothing.
 * The file is opened once, its type and mode are checked on the open descriptor, and Descriptor
 * closes it on every return.
 */
#include "secrets/PasswordInput.h"

#include "base/UiText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A password longer than this is no password a site takes; the rest of the file is not read.
constexpr std::size_t kLongestPassword = 4096;

// Reads up to the first line end, the end of input or the limit; nothing on a read error.
std::optional<std::string> firstLine(int fd)
{
    std::string line;
    char c = 0;
    // The size is checked before each read, so the line stops growing once it passes
    // kLongestPassword bytes.
    while (line.size() <= kLongestPassword) {
        const ssize_t n = ::read(fd, &c, 1);
        // A read interrupted by a signal is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        // An input ending without a newline still gives the text read so far.
        if (n == 0 || c == '\n')
            break;
        line += c;
    }
    // A line written with CRLF ends loses its carriage return too.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

std::string octal(mode_t mode)
{
    char text[8];
    // Keeps the permission and special bits only: a regular file's 0100600 prints as "0600".
    std::snprintf(text, sizeof text, "%04o", unsigned(mode & 07777));
    return text;
}

class Descriptor
{
public:
    // Takes ownership; a negative value, as a failed open gives, is never closed.
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

std::optional<std::string> readPasswordFile(const std::string& path, std::string& error)
{
    // The file's mode is asked of the file opened, not of its name: it cannot change between.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    struct stat status
    {
    };
    // errno still holds the reason of the call that failed, open or fstat.
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0) {
        error =
            withArguments(commandLineText("PasswordInput", "cannot read the password file %1: %2"),
                          {path, std::strerror(errno)});
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = withArguments(
            commandLineText("PasswordInput", "the password file %1 is not a regular file"), {path});
        return std::nullopt;
    }
    // Only read bits are checked: 0640 and 0604 are refused, 0600 and 0620 pass.
    if (status.st_mode & (S_IRGRP | S_IROTH)) {
        error = withArguments(commandLineText("PasswordInput",
                                              "permissions %1 for the password file %2 are "
                                              "too open: others can read it (chmod 600 %2)"),
                              {octal(status.st_mode), path});
        return std::nullopt;
    }
    const std::optional<std::string> line = firstLine(file.get());
    // errno comes from the read that failed inside firstLine.
    if (!line) {
        error =
            withArguments(commandLineText("PasswordInput", "cannot read the password file %1: %2"),
                          {path, std::strerror(errno)});
        return std::nullopt;
    }
    if (line->empty()) {
        error =
            withArguments(commandLineText("PasswordInput",
                                          "the password file %1 has no password on its first line"),
                          {path});
        return std::nullopt;
    }
    return line;
}

std::optional<std::string> readPasswordLine(int fd, std::string& error)
{
    // F_GETFD fails only on a descriptor that is not open, telling a closed standard input from an
    // empty one.
    if (::fcntl(fd, F_GETFD) < 0) {
        error = commandLineText("PasswordInput", "--password-stdin: standard input is closed");
        return std::nullopt;
    }
    const std::optional<std::string> line = firstLine(fd);
    if (!line) {
        error = withArguments(
            commandLineText("PasswordInput", "--password-stdin: cannot read standard input: %1"),
            {std::strerror(errno)});
        return std::nullopt;
    }
    if (line->empty()) {
        error = commandLineText("PasswordInput", "--password-stdin: no password on standard input");
        return std::nullopt;
    }
    return line;
}
