// The password of an unattended run from a file or standard input, never the command line.
#include "secrets/PasswordInput.h"

#include "TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(PasswordInputTest, FileGivesItsFirstLineAndRefusesWhatOthersCanRead)
{
    TemporaryFolder folder;
    // Each case writes the bytes and sets the mode, then checks the password or, when none is
    // expected, the refusal.
    const struct
    {
        const char* name;
        std::string bytes;
        mode_t mode;
        std::optional<std::string> password;
        const char* reason; // a part of the refusal
    } cases[] = {
        {"first line", "s3cret pass\nsecond line\n", 0600, "s3cret pass", ""},
        {"no line end", "s3cret", 0400, "s3cret", ""},
        {"CR LF", "s3cret\r\n", 0600, "s3cret", ""},
        {"others read", "s3cret\n", 0604, std::nullopt, "permissions 0604"},
        {"group reads", "s3cret\n", 0640, std::nullopt, "are too open: others can read it"},
        {"empty", "", 0600, std::nullopt, "has no password on its first line"},
        {"empty first line", "\ns3cret\n", 0600, std::nullopt, "has no password"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same file name is written again for every case and unlinked at its end, so no case
        // sees another's file.
        const std::string path = folder.write("pw", c.bytes);
        // The mode is set after writing so the file has exactly the case's permissions: 0600 and
        // 0400 pass, while any read bit for group or others is refused.
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        std::string error;
        EXPECT_EQ(readPasswordFile(path, error), c.password);
        // An empty reason is found at position 0 of any error, so accepted cases pass whatever the
        // error text holds.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        if (!c.password) {
            // A refused file's content must not be echoed back in the error.
            EXPECT_EQ(error.find("s3cret"), std::string::npos) << "never in the clear";
        }
        ::unlink(path.c_str());
    }
    std::string error;
    EXPECT_FALSE(readPasswordFile(folder.file("missing"), error));
    // A missing file's error carries the system's own message for the failed open.
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    EXPECT_FALSE(readPasswordFile(folder.path().string(), error));
    EXPECT_NE(error.find("is not a regular file"), std::string::npos) << error;
}

// A pipe as standard input: one line is read, the rest left; a closed descriptor and an input
// that ends at once are refused.
TEST(PasswordInputTest, StandardInputGivesOneLine)
{
    const struct
    {
        const char* name;
        std::string bytes;
        std::optional<std::string> password;
        const char* reason;
    } cases[] = {
        {"a line", "s3cret\nmore\n", "s3cret", ""},
        {"ends without a line end", "s3cret", "s3cret", ""},
        {"ends at once", "", std::nullopt, "no password on standard input"},
        {"an empty line", "\n", std::nullopt, "no password on standard input"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bytes go into a pipe and the writing end is closed, so the reader meets the end of
        // input right after them.
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        ASSERT_EQ(::write(ends[1], c.bytes.data(), c.bytes.size()), ssize_t(c.bytes.size()));
        ::close(ends[1]);
        std::string error;
        EXPECT_EQ(readPasswordLine(ends[0], error), c.password);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        ::close(ends[0]);
    }
    // Closing both ends leaves ends[0] naming no open descriptor, which is refused with its own
    // exact message.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    ::close(ends[1]);
    std::string error;
    EXPECT_FALSE(readPasswordLine(ends[0], error));
    EXPECT_EQ(error, "--password-stdin: standard input is closed");
}

} // namespace
