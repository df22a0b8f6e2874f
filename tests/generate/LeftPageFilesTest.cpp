#include "generate/LeftPageFiles.h"

#include "TemporaryFolder.h"
#include "generate/ProgramFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using std::chrono::hours;
using std::chrono::seconds;

TEST(PageFileWriter, ReadsTheProcessFromTheNamesPageFileNameGives)
{
    EXPECT_EQ(pageFileWriter(pageFileName(4242, 0xdeadbeefu)), 4242);
    EXPECT_EQ(pageFileWriter(pageFileName(1, 0)), 1);
    EXPECT_EQ(pageFileWriter(pageFileName(4194304, 0xffffffffu) + ".part-4194304-17"), 4194304);

    // Names the program never gives: a user's own files stay whatever their age.
    for (const char* other :
         {"temp.html", "temp-12-0000abcd.htm", "temp-12-abcd.html", "temp-12-0000ABCD.html",
          "temp-12-0000abcg.html", "temp-x-0000abcd.html", "temp--12-0000abcd.html",
          "temp-+12-0000abcd.html", "temp-0-0000abcd.html",
          "temp-99999999999999999999-0000abcd.html", "temp-12-0000abcd.html~",
          "temp-12-0000abcd.html.part-", "temp-12-0000abcd.html.part-12",
          "temp-12-0000abcd.html.part-12-", "temp-12-0000abcd.html.bak", "xtemp-12-0000abcd.html",
          "temp-12-0000abcd0.html", "HZK16", ""})
        EXPECT_EQ(pageFileWriter(other), std::nullopt) << other;
}

TEST(IsLeftPageFile, OnlyAnEndedRunsFileOlderThanADay)
{
    const auto running = [](long id) { return id == 7; };
    struct Case
    {
        const char* name;
        seconds age;
        bool left;
    };
    const Case cases[] = {
        {"temp-12-0000abcd.html", hours(25), true},
        {"temp-12-0000abcd.html.part-12-3", hours(48), true},
        // The day a failed task's message leaves the user to open the page.
        {"temp-12-0000abcd.html", hours(23), false},
        {"temp-12-0000abcd.html", kLeftPageFileKept, false},
        {"temp-12-0000abcd.html", kLeftPageFileKept + seconds(1), true},
        // A clock set back makes a file look changed in the future.
        {"temp-12-0000abcd.html", -hours(48), false},
        // A run still going, however long.
        {"temp-7-0000abcd.html", hours(24 * 365), false},
        {"temp-7-0000abcd.html.part-7-1", hours(48), false},
        {"temp.html", hours(48), false},
        {"notes-12-0000abcd.html", hours(48), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isLeftPageFile(c.name, c.age, running), c.left) << c.name << " " << c.age;
}

// The id of a process that has ended: a child that exits at once, waited for.
long endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(ProcessRuns, TellsARunningProcessFromAnEndedOne)
{
    EXPECT_TRUE(processRuns(::getpid()));
    EXPECT_TRUE(processRuns(1)); // another user's (root's) process runs too
    EXPECT_FALSE(processRuns(endedProcess()));
    EXPECT_FALSE(processRuns(0));
    EXPECT_FALSE(processRuns(-1));
    EXPECT_FALSE(processRuns(1L << 40));
}

TEST(RemoveLeftPageFiles, RemovesOnlyEndedRunsFilesOlderThanADay)
{
    TemporaryFolder folder;
    const long ended = endedProcess();
    const auto aged = [&](const std::string& name, hours age) {
        const std::string path = folder.write(name, "<html>");
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
        return name;
    };
    const std::string old = aged(pageFileName(ended, 1), hours(30));
    const std::string oldPart = aged(pageFileName(ended, 2) + ".part-1-1", hours(30));
    const std::string recent = aged(pageFileName(ended, 3), hours(2));
    const std::string running = aged(pageFileName(::getpid(), 4), hours(30));
    const std::string usersOwn = aged("temp.html", hours(30));
    std::filesystem::create_directory(folder.file(pageFileName(ended, 5)));
    std::filesystem::last_write_time(folder.file(pageFileName(ended, 5)),
                                     std::filesystem::file_time_type::clock::now() - hours(30));

    std::vector<std::string> removed = removeLeftPageFiles(folder.path().string());
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, (std::vector<std::string>{old, oldPart}));
    std::set<std::string> stay;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        stay.insert(entry.path().filename().string());
    EXPECT_EQ(stay, (std::set<std::string>{recent, running, usersOwn, pageFileName(ended, 5)}));

    EXPECT_TRUE(removeLeftPageFiles(folder.file("no-such-folder")).empty());
}

} // namespace
