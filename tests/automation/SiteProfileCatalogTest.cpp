/*
 * Checks how site profiles are gathered from an ordered list of folders. A built-in profile is
 * present even when no file exists. A JSON file in a later folder replaces an earlier one with the
 * same id. A broken file is recorded in leftOut with its message and replaces nothing. The folder
 * list comes from the program's folder plus an optional user folder.
 */
#include "automation/SiteProfileCatalog.h"

#include "TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The folder of the shipped profiles, taken from a build macro, so the tests copy the real JSON
// files rather than hand-written ones.
const std::string kShipped = NAMEART_SITES_SOURCE_DIR;

std::string shippedText(const std::string& id)
{
    return TemporaryFolder::read(kShipped + "/" + id + ".json");
}

std::vector<std::string> idsOf(const SiteProfileCatalog& catalog)
{
    std::vector<std::string> ids;
    for (const SiteProfile& profile : catalog.profiles)
        ids.push_back(profile.id);
    return ids;
}

TEST(SiteProfileCatalog, BuiltInSiteIsThereWithoutAnyFile)
{
    // Neither a path that does not exist nor an empty folder yields a profile or a leftOut entry.
    TemporaryFolder empty;
    const SiteProfileCatalog catalog =
        findSiteProfiles({empty.file("missing"), empty.path().string()});
    EXPECT_EQ(idsOf(catalog), std::vector<std::string>{"renren"});
    EXPECT_EQ(*catalog.find("renren"), builtInProfile());
    EXPECT_EQ(catalog.find("wordpress"), nullptr);
    EXPECT_TRUE(catalog.leftOut.empty());
}

// Shipped, then the user's: the user's file of an id wins; a broken file is left out with its
// message and hides nothing; other files in the folder are not profiles.
TEST(SiteProfileCatalog, UsersFilesWinAndBrokenOnesAreLeftOut)
{
    TemporaryFolder shipped, user;
    shipped.write("renren.json", shippedText("renren"));
    shipped.write("wordpress.json", shippedText("wordpress"));
    std::string mine = shippedText("wordpress");
    // 11 is the length of "WordPress" with its two quotes, so only the shipped name changes and
    // the user's copy differs from the shipped one in name alone.
    mine.replace(mine.find("\"WordPress\""), 11, "\"Our club\"");
    const std::string myFile = user.write("wordpress.json", mine);
    const std::string broken = user.write("renren.json", "{");
    // The id comes from the file name: this file holds renren's content yet is listed as zeta, and
    // renren stays the shipped one.
    user.write("zeta.json", shippedText("renren"));
    user.write("notes.txt", "not a profile");
    // A directory whose name ends in .json is not read as a profile.
    std::filesystem::create_directory(user.file("folder.json"));

    const SiteProfileCatalog catalog =
        findSiteProfiles({shipped.path().string(), user.path().string()});
    EXPECT_EQ(idsOf(catalog), (std::vector<std::string>{"renren", "wordpress", "zeta"}));
    EXPECT_EQ(catalog.find("wordpress")->name, "Our club");
    EXPECT_EQ(catalog.find("wordpress")->file, myFile);
    EXPECT_EQ(catalog.find("renren")->file, shipped.file("renren.json"));
    ASSERT_EQ(catalog.leftOut.size(), 1u);
    EXPECT_EQ(catalog.leftOut[0].file, broken);
    EXPECT_EQ(catalog.leftOut[0].message, broken + ": not JSON: error at line 1, column 2");
}

TEST(SiteProfileCatalog, FoldersGoFromInstalledToBesideToTheUsers)
{
    const std::vector<std::string> folders = siteProfileFolders("/opt/x/bin", "/home/me/sites");
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[0], "/opt/x/share/nameart/sites");
    EXPECT_EQ(folders[1], "/opt/x/bin/sites");
    EXPECT_EQ(folders[2], "/home/me/sites");
    // An empty user folder is dropped from the list rather than added as an empty path.
    EXPECT_EQ(siteProfileFolders("/opt/x/bin", "").size(), 2u);
}

} // namespace
