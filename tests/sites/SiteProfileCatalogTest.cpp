/*
 * Tests how site profiles are gathered from an ordered list of folders into a catalog, how one is
 * then chosen by id or by path, how the catalog is listed, and which folders are searched.
 * findSiteProfiles keeps the built-in renren profile even when no folder holds a file. A file from
 * a later folder replaces an earlier one of the same id, and an unparseable file goes into leftOut
 * with its message. chooseSiteProfile and profileListing work on the catalog that findSiteProfiles
 * returns. TemporaryFolder gives throwaway folders, and shippedText copies profile files from the
 * source tree.
 */
#include "sites/SiteProfileCatalog.h"

#include "TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The folder of the profile files kept with the sources, so these tests follow any change made to
// those files.
const std::string kShipped = NAMEART_SITES_SOURCE_DIR;

std::string shippedText(const std::string& id)
{
    return TemporaryFolder::read(kShipped + "/" + id + ".json");
}

// Ids in catalog order; the tests compare the whole vector, checking order as well as membership.
std::vector<std::string> idsOf(const SiteProfileCatalog& catalog)
{
    std::vector<std::string> ids;
    for (const SiteProfile& profile : catalog.profiles)
        ids.push_back(profile.id);
    return ids;
}

TEST(SiteProfileCatalog, BuiltInSiteIsThereWithoutAnyFile)
{
    TemporaryFolder empty;
    // A path that does not exist and an empty folder both give no leftOut entry and no profile
    // beyond the built-in one.
    const SiteProfileCatalog catalog =
        findSiteProfiles({empty.file("missing"), empty.path().string()});
    EXPECT_EQ(idsOf(catalog), std::vector<std::string>{"renren"});
    EXPECT_EQ(*catalog.find("renren"), builtInProfile());
    // An unknown id gives a null pointer rather than an error.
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
    // 11 is the length of "WordPress" with its quotes, so only the name's value is replaced.
    mine.replace(mine.find("\"WordPress\""), 11, "\"Our club\"");
    const std::string myFile = user.write("wordpress.json", mine);
    // A broken user renren.json must not hide the shipped renren, which stays with its shipped
    // file.
    const std::string broken = user.write("renren.json", "{");
    // zeta.json holds renren's content yet appears as zeta, so the id comes from the file name.
    user.write("zeta.json", shippedText("renren"));
    // A .txt file and a directory named .json are skipped silently, appearing neither among the
    // ids nor in leftOut.
    user.write("notes.txt", "not a profile");
    std::filesystem::create_directory(user.file("folder.json"));

    const SiteProfileCatalog catalog =
        findSiteProfiles({shipped.path().string(), user.path().string()});
    EXPECT_EQ(idsOf(catalog), (std::vector<std::string>{"renren", "wordpress", "zeta"}));
    EXPECT_EQ(catalog.find("wordpress")->name, "Our club");
    EXPECT_EQ(catalog.find("wordpress")->file, myFile);
    EXPECT_EQ(catalog.find("renren")->file, shipped.file("renren.json"));
    ASSERT_EQ(catalog.leftOut.size(), 1u);
    EXPECT_EQ(catalog.leftOut[0].file, broken);
    // A parse failure is reported as the path, a colon, then the JSON error with its line and
    // column.
    EXPECT_EQ(catalog.leftOut[0].message, broken + ": not JSON: error at line 1, column 2");
}

// --profile takes an id of the catalog, or a file read as it is.
TEST(SiteProfileCatalog, ProfileIsChosenByIdOrFile)
{
    TemporaryFolder user;
    user.write("club.json", shippedText("wordpress"));
    // "[]" is valid JSON but not an object, so this file is left out of the catalog.
    const std::string broken = user.write("broken.json", "[]");
    const SiteProfileCatalog catalog = findSiteProfiles({user.path().string()});
    std::string error;
    EXPECT_EQ(chooseSiteProfile(catalog, "renren", error), builtInProfile());
    EXPECT_EQ(chooseSiteProfile(catalog, "club", error)->file, user.file("club.json"));
    const std::string elsewhere = user.write("other.txt", shippedText("wordpress"));
    // A value that names no catalog id is read as a path; the profile chosen this way takes the id
    // "other.txt".
    EXPECT_EQ(chooseSiteProfile(catalog, elsewhere, error)->id, "other.txt");

    // wordpress is unknown because no shipped folder was searched. broken is only a left-out file,
    // so by id it is refused like any unknown id, while by path it gives its parse error.
    // gone.json does not exist, so it cannot be read.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"wordpress", "no site profile \"wordpress\" (nameart --list-profiles lists them)"},
        {"broken", "no site profile \"broken\" (nameart --list-profiles lists them)"},
        {broken, broken + ": not a JSON object"},
        {"gone.json", "gone.json: cannot be read"},
    };
    for (const auto& [value, message] : refused) {
        // error is reused across cases, so each refusal must set its own message.
        EXPECT_FALSE(chooseSiteProfile(catalog, value, error)) << value;
        EXPECT_EQ(error, message);
    }
}

TEST(SiteProfileCatalog, ListingHasOneLineAProfileThenTheLeftOut)
{
    TemporaryFolder user;
    const std::string club = user.write("club.json", shippedText("wordpress"));
    const std::string broken = user.write("broken.json", "[]");
    // Each profile gets one tab-separated line: id, name, base, then its file or "(built in)".
    // Left-out files follow, each after "left out: ". club shows the name and base from its
    // content.
    EXPECT_EQ(profileListing(findSiteProfiles({user.path().string()})),
              "renren\t人人网\thttp://www.renren.com\t(built in)\n"
              "club\tWordPress\thttp://localhost\t" +
                  club +
                  "\n"
                  "left out: " +
                  broken + ": not a JSON object\n");
}

TEST(SiteProfileCatalog, FoldersGoFromInstalledToBesideToTheUsers)
{
    // From the program's folder, the first folder is share/nameart/sites under its parent, then
    // sites beside the program, then the user's folder. Since later folders win in
    // findSiteProfiles, the user's files take precedence.
    const std::vector<std::string> folders = siteProfileFolders("/opt/x/bin", "/home/me/sites");
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[0], "/opt/x/share/nameart/sites");
    EXPECT_EQ(folders[1], "/opt/x/bin/sites");
    EXPECT_EQ(folders[2], "/home/me/sites");
    // An empty user folder adds no entry.
    EXPECT_EQ(siteProfileFolders("/opt/x/bin", "").size(), 2u);
}

} // namespace
