// Where the program's files are: the data files it reads, and whether its folder takes files.
#include "generate/ProgramFiles.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// An install tree: PREFIX/bin for the program, PREFIX/share/nameart for its data.
class ProgramFilesTest : public testing::Test
{
protected:
    ProgramFilesTest()
    {
        std::filesystem::create_directories(bin);
        std::filesystem::create_directories(share);
    }

    TemporaryFolder prefix;
    const std::string bin = prefix.file("bin");
    const std::string share = prefix.file("share/nameart");
};

TEST_F(ProgramFilesTest, AFileBesideTheProgramComesFirst)
{
    prefix.write("bin/HZK16", "beside");
    prefix.write("share/nameart/HZK16", "installed");
    const DataFile file = findDataFile(bin, "HZK16");
    EXPECT_TRUE(file.found);
    EXPECT_EQ(file.path, bin + "/HZK16");
}

TEST_F(ProgramFilesTest, TheInstalledDataFolderIsFoundFromTheProgramsFolder)
{
    prefix.write("share/nameart/UNIFONT16", "installed");
    for (const std::string& folder : {bin, bin + "/", bin + "/../bin"}) {
        const DataFile file = findDataFile(folder, "UNIFONT16");
        EXPECT_TRUE(file.found) << folder;
        EXPECT_EQ(file.path, share + "/UNIFONT16") << folder;
    }
}

TEST_F(ProgramFilesTest, AMissingFileNamesEveryPlaceLookedAt)
{
    std::filesystem::create_directories(bin + "/HZK16"); // a folder is no font
    const DataFile file = findDataFile(bin, "HZK16");
    EXPECT_FALSE(file.found);
    EXPECT_EQ(file.path, bin + "/HZK16");
    EXPECT_EQ(placesSeen(file), bin + "/HZK16, " + share + "/HZK16");
}

TEST_F(ProgramFilesTest, OnlyAFolderThatTakesANewFileCountsAsWritable)
{
    EXPECT_TRUE(folderTakesNewFiles(bin));
    EXPECT_TRUE(std::filesystem::is_empty(bin)) << "the probe leaves nothing behind";
    EXPECT_FALSE(folderTakesNewFiles(prefix.file("missing")));
    prefix.write("a-file", "");
    EXPECT_FALSE(folderTakesNewFiles(prefix.file("a-file")));
}

TEST_F(ProgramFilesTest, AnInstalledProgramNeverWritesBesideItselfABuildTreeDoes)
{
    // The prefix's bin folder takes files (as /usr/bin does for root), yet nothing goes there.
    ASSERT_TRUE(folderTakesNewFiles(bin));
    EXPECT_TRUE(isInstalledProgram(bin));
    EXPECT_TRUE(isInstalledProgram(bin + "/"));
    EXPECT_FALSE(writesBesideProgram(bin));

    // A build tree: the fonts beside the program, no share/nameart above it.
    TemporaryFolder build;
    std::filesystem::create_directories(build.file("bin"));
    build.write("bin/HZK16", "font");
    EXPECT_FALSE(isInstalledProgram(build.file("bin")));
    EXPECT_TRUE(writesBesideProgram(build.file("bin")));

    // share/nameart must be a folder; a file of that name makes no installation.
    std::filesystem::create_directories(build.file("share"));
    build.write("share/nameart", "");
    EXPECT_FALSE(isInstalledProgram(build.file("bin")));
    EXPECT_FALSE(writesBesideProgram(build.file("missing")));
}

} // namespace
