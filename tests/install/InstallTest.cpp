// nameart as installed: cmake --install into a temporary prefix, the installed tree, its
// desktop files checked by the desktop's own validators, and a whole task run by the
// installed program from a folder it cannot write to.
#include "program/ProgramVersion.h"

#include "ProgramRun.h"
#include "SitesimProcess.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class InstallTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const ProcessRun install =
            run({"cmake", "--install", NAMEART_BUILD_DIR, "--prefix", prefix.path().string()});
        ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
    }

    ProcessRun run(const std::vector<std::string>& command, const std::string& prefixWords = {})
    {
        return runProgram(command, "/dev/null", output, prefixWords);
    }

    std::string installed(const std::string& path) const { return prefix.file(path); }

    // The installed program's unattended task against sitesim on port, as a user whose home
    // is home: every folder Qt asks for is inside it.
    ProcessRun runTask(int port, const TemporaryFolder& home, const std::string& prefixWords,
                       const std::vector<std::string>& more = {})
    {
        const std::string environment = "env HOME=" + shellQuoted(home.path().string()) +
                                        " XDG_CACHE_HOME=" + shellQuoted(home.file("cache")) +
                                        " XDG_CONFIG_HOME=" + shellQuoted(home.file("config")) +
                                        " XDG_DATA_HOME=" + shellQuoted(home.file("data")) +
                                        " XDG_RUNTIME_DIR=" + shellQuoted(home.path().string()) +
                                        " QT_QPA_PLATFORM=offscreen ";
        std::vector<std::string> command = {installed("bin/nameart"),
                                            "--auto",
                                            "--site",
                                            "http://127.0.0.1:" + std::to_string(port),
                                            "--email",
                                            "demo@nameart.test",
                                            "--password",
                                            "demo123",
                                            "--timeout",
                                            "150"};
        command.insert(command.end(), more.begin(), more.end());
        return run(command, environment + prefixWords);
    }

    // Every path under the prefix, folders too.
    std::set<std::string> prefixTree() const
    {
        std::set<std::string> paths;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix.path()))
            paths.insert(fs::relative(entry.path(), prefix.path()).string());
        return paths;
    }

    std::string unzipped(const std::string& path)
    {
        const ProcessRun unzip = run({"gzip", "-dc", path});
        EXPECT_EQ(unzip.exitCode, 0) << unzip.err;
        return unzip.out;
    }

    TemporaryFolder prefix;
    TemporaryFolder output;
};

TEST_F(InstallTest, TheTreeHoldsTheProgramsTheirDataAndNothingElse)
{
    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix.path()))
        if (!entry.is_directory())
            files.insert(fs::relative(entry.path(), prefix.path()).string());
    const std::set<std::string> expected = {
        "bin/nameart",
        "bin/nameart-gen",
        "share/nameart/HZK16",
        "share/nameart/UNIFONT16",
        "share/nameart/nameart_en.qm",
        "share/nameart/nameart_zh.qm",
        "share/nameart/sites/renren.json",
        "share/nameart/sites/wordpress.json",
        "share/applications/nameart.desktop",
        "share/metainfo/cn.nameart.nameart.metainfo.xml",
        "share/icons/hicolor/scalable/apps/nameart.svg",
        "share/icons/hicolor/64x64/apps/nameart.png",
        "share/man/man1/nameart.1.gz",
        "share/man/man1/nameart-gen.1.gz",
        "share/man/zh_CN/man1/nameart.1.gz",
        "share/man/zh_CN/man1/nameart-gen.1.gz",
        "share/doc/nameart/copyright",
        "share/doc/nameart/changelog.gz",
    };
    EXPECT_EQ(files, expected);
}

// The installed program finds its English translation in the data folder.
TEST_F(InstallTest, InstalledProgramSpeaksEnglishUnderAnEnglishLocale)
{
    const std::string page = output.write("empty.html", "<html></html>");
    const ProcessRun rendered =
        run({installed("bin/nameart"), "--render", page, "--png", output.file("empty.png")},
            "env -i PATH=/usr/bin:/bin LANG=en_US.UTF-8");
    EXPECT_EQ(rendered.exitCode, 1);
    EXPECT_NE(rendered.err.find("nameart --render: The page has nothing to draw\n"),
              std::string::npos)
        << rendered.err;
}

// The installed program finds the installed profiles from its own folder, and the user's.
TEST_F(InstallTest, InstalledProgramFindsTheInstalledProfiles)
{
    const std::string sites = installed("share/nameart/sites");
    const ProcessRun listed =
        run({installed("bin/nameart"), "--list-profiles"},
            "env -i PATH=/usr/bin:/bin XDG_CONFIG_HOME=" + output.file("no-config"));
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out, "renren\t人人网\thttp://www.renren.com\t" + sites + "/renren.json\n" +
                              "wordpress\tWordPress\thttp://localhost\t" + sites +
                              "/wordpress.json\n");
}

TEST_F(InstallTest, DesktopEntryAndMetadataPassTheirValidators)
{
    const ProcessRun entry =
        run({"desktop-file-validate", installed("share/applications/nameart.desktop")});
    EXPECT_EQ(entry.exitCode, 0) << entry.out << entry.err;
    EXPECT_TRUE(entry.out.empty() && entry.err.empty()) << "no hints either: " << entry.out;

    const ProcessRun metadata = run({"appstreamcli", "validate", "--no-net",
                                     installed("share/metainfo/cn.nameart.nameart.metainfo.xml")});
    EXPECT_EQ(metadata.exitCode, 0) << metadata.out << metadata.err;

    const std::string desktop =
        TemporaryFolder::read(installed("share/applications/nameart.desktop"));
    for (const char* key : {"\nName=", "\nName[zh_CN]=", "\nComment=", "\nComment[zh_CN]=",
                            "\nExec=nameart\n", "\nIcon=nameart\n", "\nCategories="})
        EXPECT_NE(desktop.find(key), std::string::npos) << key;
}

TEST_F(InstallTest, IconsAreTheWindowsIconInBothForms)
{
    const std::string png =
        TemporaryFolder::read(installed("share/icons/hicolor/64x64/apps/nameart.png"));
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    const auto bigEndian = [&](std::size_t at) {
        return (unsigned(png[at]) & 0xff) << 24 | (unsigned(png[at + 1]) & 0xff) << 16 |
               (unsigned(png[at + 2]) & 0xff) << 8 | (unsigned(png[at + 3]) & 0xff);
    };
    EXPECT_EQ(bigEndian(16), 64u) << "width";
    EXPECT_EQ(bigEndian(20), 64u) << "height";
    const std::string svg =
        TemporaryFolder::read(installed("share/icons/hicolor/scalable/apps/nameart.svg"));
    EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    EXPECT_EQ(count(svg, "<rect"), 1u + 14u) << "the background and the 14 dots of 人";
}

TEST_F(InstallTest, ManualPagesDocumentEveryOption)
{
    const std::string page = unzipped(installed("share/man/man1/nameart.1.gz"));
    EXPECT_TRUE(page.find(".TH NAMEART \"1\"") != std::string::npos) << page.substr(0, 200);
    for (const char* option :
         {"site", "email", "password", "mode", "name", "auto", "timeout", "screenshots", "help",
          "version", "profile", "list\\-profiles", "password\\-file", "password\\-stdin",
          "remember\\-password", "forget\\-password"})
        EXPECT_NE(page.find(std::string("\\-\\-") + option), std::string::npos) << option;
    EXPECT_NE(page.find("other local users"), std::string::npos)
        << "a password on the command line is there for others to read";
    EXPECT_NE(unzipped(installed("share/man/man1/nameart-gen.1.gz")).find("\\-\\-per\\-row"),
              std::string::npos);
    EXPECT_NE(page.find("GPL\\-3.0\\-or\\-later"), std::string::npos) << "from --version";
}

// The Chinese pages, where man finds them under a Chinese locale, are the same programs' help in
// Chinese: every option, each with its Chinese description, under Chinese headings.
TEST_F(InstallTest, ChineseManualPagesDocumentEveryOptionInChinese)
{
    for (const char* program : {"nameart", "nameart-gen"}) {
        SCOPED_TRACE(program);
        const std::string english = unzipped(installed("share/man/man1/") + program + ".1.gz");
        const std::string chinese =
            unzipped(installed("share/man/zh_CN/man1/") + program + ".1.gz");
        EXPECT_NE(chinese.find(".SH 名称\n"), std::string::npos) << chinese.substr(0, 300);
        EXPECT_NE(chinese.find(".SH 描述\n"), std::string::npos);
        EXPECT_NE(chinese.find(std::string("\n") + program + " \\- "), std::string::npos);
        // The same options, in the same order, as the English page's: each the head of an
        // entry (.TP) of its own.
        const std::regex option(R"(\.TP\n\\fB(\\-\\-[a-z]+(\\-[a-z]+)*))");
        std::vector<std::string> options[2];
        for (int k = 0; k < 2; ++k) {
            const std::string& page = k == 0 ? english : chinese;
            for (auto it = std::sregex_iterator(page.begin(), page.end(), option);
                 it != std::sregex_iterator(); ++it)
                options[k].push_back((*it)[1]);
        }
        EXPECT_GE(options[0].size(), 16u);
        EXPECT_EQ(options[1], options[0]);
    }
    const std::string page = unzipped(installed("share/man/zh_CN/man1/nameart.1.gz"));
    for (const char* described : {"网站的地址", "本机其他用户能在进程列表", "好友不重复", "用法："})
        EXPECT_NE(page.find(described), std::string::npos) << described;
    EXPECT_EQ(page.find("other local users"), std::string::npos) << "no English description";
}

// The keyring's library is one the program links, so the package's computed dependencies name
// it; the secret store itself is only recommended: the desktop chooses it.
TEST_F(InstallTest, TheKeyringLibraryIsLinkedAndTheStoreRecommended)
{
    const ProcessRun needed = run({"readelf", "-d", installed("bin/nameart")});
    ASSERT_EQ(needed.exitCode, 0) << needed.err;
    EXPECT_NE(needed.out.find("[libqt6keychain.so.1]"), std::string::npos) << needed.out;
    const std::string cpack = TemporaryFolder::read(NAMEART_BUILD_DIR "/CPackConfig.cmake");
    EXPECT_NE(cpack.find("set(CPACK_DEBIAN_PACKAGE_RECOMMENDS \"libsecret-1-0, gnome-keyring | "
                         "keepassxc | kwalletmanager\")"),
              std::string::npos);
    const std::size_t depends = cpack.find("set(CPACK_DEBIAN_PACKAGE_DEPENDS");
    ASSERT_NE(depends, std::string::npos);
    EXPECT_EQ(cpack.substr(depends, cpack.find('\n', depends) - depends).find("keyring"),
              std::string::npos)
        << "no secret store among the dependencies";
}

// Debian's own rules for what it keeps under /usr/share/doc: a machine-readable copyright
// that covers the fonts made from GNU Unifont, a changelog compressed without name or time.
TEST_F(InstallTest, LicenceAndChangesAreWhereDebianKeepsThem)
{
    const std::string copyright = TemporaryFolder::read(installed("share/doc/nameart/copyright"));
    EXPECT_TRUE(copyright.starts_with(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    for (const char* part : {"License: GPL-3+\n", "License: GPL-2+\n", "UNIFONT16", "HZK16",
                             "Paul Hardy", "/usr/share/common-licenses/GPL-3"})
        EXPECT_NE(copyright.find(part), std::string::npos) << part;

    for (const char* file : {"share/doc/nameart/changelog.gz", "share/man/man1/nameart.1.gz"}) {
        const std::string bytes = TemporaryFolder::read(installed(file));
        ASSERT_GT(bytes.size(), 10u) << file;
        // gzip's header: no time stamp (bytes 4-7), best compression (byte 8 is 2).
        EXPECT_EQ(bytes.substr(4, 4), std::string(4, '\0')) << file;
        EXPECT_EQ(bytes[8], 2) << file;
    }
    EXPECT_TRUE(unzipped(installed("share/doc/nameart/changelog.gz"))
                    .starts_with(std::string("nameart (") + kProgramVersion + ") "));
}

TEST_F(InstallTest, InstalledProgramsAnswerWithoutADisplay)
{
    for (const char* program : {"nameart", "nameart-gen"}) {
        const ProcessRun version =
            run({installed(std::string("bin/") + program), "--version"}, "env -i");
        EXPECT_EQ(version.exitCode, 0) << version.err;
        EXPECT_EQ(version.out,
                  std::string(program) + " " + kProgramVersion + "\n" + kLicenceNotice);
    }
}

// Runs the installed program with its folder read-only. Root passes every permission check,
// so for root the folder is bind-mounted read-only in a mount namespace of the run's own; where
// the kernel refuses that (an unprivileged container), root runs it as the user nobody, for
// whom the root-owned folder is read-only. Any other user just takes the folder's write bits.
class ReadOnlyRun
{
public:
    ReadOnlyRun(const std::string& folder, const TemporaryFolder& prefix,
                const TemporaryFolder& home)
        : m_folder(folder)
    {
        if (::geteuid() != 0) {
            ::chmod(m_folder.c_str(), 0555);
            return;
        }
        m_words = "unshare --mount sh -c 'mount --bind \"$0\" \"$0\" && "
                  "mount -o remount,bind,ro \"$0\" && exec \"$@\"' " +
                  shellQuoted(m_folder);
        if (std::system((m_words + " true 2>/dev/null").c_str()) == 0)
            return;
        constexpr int kNobody = 65534;
        m_words = "setpriv --reuid=" + std::to_string(kNobody) +
                  " --regid=" + std::to_string(kNobody) + " --clear-groups";
        ::chmod(prefix.path().c_str(), 0755);
        if (::chown(home.path().c_str(), kNobody, kNobody) != 0 ||
            std::system((m_words + " test -w " + shellQuoted(home.path().string())).c_str()) != 0)
            m_refused = "neither a mount namespace nor the user nobody is available here";
    }
    ~ReadOnlyRun()
    {
        if (::geteuid() != 0)
            ::chmod(m_folder.c_str(), 0755);
    }

    // The words that go before the command; empty when refused() says why not.
    const std::string& words() const { return m_words; }
    const std::string& refused() const { return m_refused; }

private:
    std::string m_folder;
    std::string m_words;
    std::string m_refused;
};

TEST_F(InstallTest, TaskRunsFromAReadOnlyProgramFolderWithThePageInTheCache)
{
    TemporaryFolder home;
    const ReadOnlyRun readOnly(installed("bin"), prefix, home);
    if (!readOnly.refused().empty())
        GTEST_SKIP() << readOnly.refused();

    SitesimProcess site({"--port", "0", "--friends", "40", "--seed", "5"});
    const int port = site.waitForPort();
    ASSERT_GT(port, 0);
    const std::string cache = home.file("cache");
    const ProcessRun task = runTask(port, home, readOnly.words());
    ASSERT_EQ(task.exitCode, 0) << task.out << task.err;

    // The page was written into the cache folder, read back from there and deleted.
    std::smatch generated;
    ASSERT_TRUE(std::regex_search(task.out, generated,
                                  std::regex(R"(page generated \((\d+) bytes\) in (\S+))")))
        << task.out;
    EXPECT_GT(std::stoi(generated[1]), 1000);
    const std::string pageFile = generated[2];
    EXPECT_TRUE(std::regex_match(pageFile, std::regex(R"(.*/nameart/temp-\d+-[0-9a-f]{8}\.html)")))
        << pageFile;
    EXPECT_EQ(fs::path(pageFile).parent_path(), fs::path(cache + "/nameart"));
    EXPECT_FALSE(fs::exists(pageFile));
    for (const fs::directory_entry& entry : fs::directory_iterator(installed("bin")))
        EXPECT_FALSE(entry.path().filename().string().starts_with("temp")) << entry.path();

    // The editor held the name drawn with the installed font: the published entry shows it.
    httplib::Client client("127.0.0.1", port);
    const httplib::Result entry = client.Get("/blog/entry?id=1");
    ASSERT_TRUE(entry) << "the entry was published";
    EXPECT_GT(count(entry->body, "/profile.do?id="), 100u) << "鹭岚 lights more than 100 dots";
    EXPECT_EQ(count(entry->body, "<td width='30' height='30'>"), 2u * 256u);

    // The screenshots went among the user's pictures; an unattended run keeps no settings.
    EXPECT_TRUE(fs::exists(home.file("Pictures/nameart/nameart-editor.png")));
    EXPECT_FALSE(fs::exists(home.file("config/nameart")));
}

// The prefix's folders take files here (they are this user's, as /usr/bin is root's), yet the
// installed program writes nothing into them: page file, screenshots and picture go to the
// user's folders.
TEST_F(InstallTest, AnInstalledProgramWritesNothingIntoItsInstallationEvenWhereItMay)
{
    TemporaryFolder home;
    SitesimProcess site({"--port", "0", "--friends", "40", "--seed", "5"});
    const int port = site.waitForPort();
    ASSERT_GT(port, 0);
    const std::set<std::string> before = prefixTree();
    const ProcessRun task = runTask(port, home, {}, {"--png", home.file("picture.png")});
    ASSERT_EQ(task.exitCode, 0) << task.out << task.err;
    EXPECT_EQ(prefixTree(), before);
    EXPECT_TRUE(fs::exists(home.file("cache/nameart"))) << "the page file's folder";
    EXPECT_TRUE(fs::exists(home.file("Pictures/nameart/nameart-published.png")));
    EXPECT_TRUE(fs::exists(home.file("picture.png")));
    EXPECT_NE(task.out.find("failed: 0"), std::string::npos) << task.out;
}

} // namespace
