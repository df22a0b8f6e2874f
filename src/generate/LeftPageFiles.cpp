#include "generate/LeftPageFiles.h"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <signal.h>

namespace {

// A whole number of decimal digits at the front of text, taken off it; nothing when there is
// none or it does not fit.
std::optional<long> takeNumber(std::string_view& text)
{
    long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end == text.data() || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    text.remove_prefix(std::size_t(end - text.data()));
    return number;
}

bool takePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The token as pageFileName writes it: eight lowercase hexadecimal digits.
bool takeToken(std::string_view& text)
{
    if (text.size() < 8)
        return false;
    for (const char c : text.substr(0, 8))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    text.remove_prefix(8);
    return true;
}

// ".part-PID-N", what writePageFile adds to the file it writes before renaming it.
bool isPartSuffix(std::string_view text)
{
    return takePrefix(text, ".part-") && takeNumber(text) && takePrefix(text, "-") &&
           takeNumber(text) && text.empty();
}

} // namespace

std::optional<long> pageFileWriter(std::string_view fileName)
{
    std::string_view rest = fileName;
    if (!takePrefix(rest, "temp-"))
        return std::nullopt;
    const std::optional<long> writer = takeNumber(rest);
    if (!writer || *writer <= 0 || !takePrefix(rest, "-") || !takeToken(rest) ||
        !takePrefix(rest, ".html"))
        return std::nullopt;
    if (!rest.empty() && !isPartSuffix(rest))
        return std::nullopt;
    return writer;
}

bool isLeftPageFile(std::string_view fileName, std::chrono::seconds age,
                    const std::function<bool(long)>& processRuns)
{
    const std::optional<long> writer = pageFileWriter(fileName);
    return writer && age > kLeftPageFileKept && !processRuns(*writer);
}

bool processRuns(long processId)
{
    // Signal 0 only asks: EPERM means the process is there but another user's.
    return processId > 0 && pid_t(processId) == processId &&
           (::kill(pid_t(processId), 0) == 0 || errno == EPERM);
}

std::vector<std::string> removeLeftPageFiles(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::vector<std::string> removed;
    const auto now = fs::file_time_type::clock::now();
    std::error_code listing;
    for (fs::directory_iterator entry(folder, listing), end; !listing && entry != end;
         entry.increment(listing)) {
        const std::string name = entry->path().filename().string();
        std::error_code error;
        if (!pageFileWriter(name) || !entry->is_regular_file(error))
            continue;
        const fs::file_time_type changed = entry->last_write_time(error);
        if (error)
            continue;
        const auto age = std::chrono::duration_cast<std::chrono::seconds>(now - changed);
        if (isLeftPageFile(name, age, processRuns) && fs::remove(entry->path(), error))
            removed.push_back(name);
    }
    return removed;
}
