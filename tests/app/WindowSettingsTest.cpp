// The window's values kept between runs, in a settings file of the test's own.
#include "app/WindowSettings.h"
#include "FakeBrowser.h"
#include "FakeMessageBoxes.h"
#include "app/FormMain.h"
#include "program/CommandLine.h"
#include "program/CommandLineValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What a user sees in the generation settings and the account box.
struct Shown
{
    QString email, password, name, height, width, blankRows, perRow;
    bool friendTable = false;
    bool everyFriend = false;
    int glyphSize = 16;

    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    return out << (s.email + "|" + s.password + "|" + s.name + "|" + s.height + "|" + s.width +
                   "|" + s.blankRows + "|" + s.perRow + (s.friendTable ? "|table" : "|art") +
                   (s.everyFriend ? "|every" : "") + "|" + QString::number(s.glyphSize))
                      .toStdString();
}

const Shown kStartUp{"", "", "鹭岚", "30", "30", "4", "10", false};

class WindowSettingsTest : public testing::Test
{
protected:
    // One run of the program: a new window over the settings file, as the command line says.
    void start(const std::vector<std::string>& args = {})
    {
        form.reset();
        settings = std::make_unique<WindowSettings>(
            std::make_unique<QSettings>(settingsPath, QSettings::IniFormat));
        startWith(args);
    }

    void startWith(const std::vector<std::string>& args)
    {
        form = std::make_unique<FormMain>(new FakeBrowser, boxes, builtInProfile(), home.path(),
                                          settings.get());
        std::string error;
        const std::optional<ProgramArguments> arguments = parseProgramArguments(args, error);
        ASSERT_TRUE(arguments) << error;
        form->takeValuesForThisRun(valuesForThisRun(*arguments));
        form->showCentred();
    }

    Shown shown() const
    {
        return {form->TxtUserName->text(),
                form->TxtPassWord->text(),
                form->TextName->text(),
                form->TxtHeight->text(),
                form->TxtWidth->text(),
                form->TextLine->text(),
                form->TextNtd->text(),
                form->Option1->isChecked(),
                form->ChkEveryFriend->isChecked(),
                form->glyphSize()};
    }

    void type(const Shown& values)
    {
        form->TxtUserName->setText(values.email);
        form->TxtPassWord->setText(values.password);
        form->TextName->setText(values.name);
        form->TxtHeight->setText(values.height);
        form->TxtWidth->setText(values.width);
        form->TextLine->setText(values.blankRows);
        form->TextNtd->setText(values.perRow);
        (values.friendTable ? form->Option1 : form->Option2)->setChecked(true);
        form->ChkEveryFriend->setChecked(values.everyFriend);
        form->setGlyphSize(values.glyphSize);
    }

    QByteArray settingsFile() const
    {
        QFile file(settingsPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir home;
    const QString settingsPath = home.filePath("config/nameart/nameart.conf");
    FakeMessageBoxes boxes;
    std::unique_ptr<WindowSettings> settings;
    std::unique_ptr<FormMain> form;
};

// A window offering two sites, as main makes it: the choices first, then the command line.
class SiteSettingsTest : public WindowSettingsTest
{
protected:
    void startWithSites(const std::vector<std::string>& args = {})
    {
        form.reset();
        settings = std::make_unique<WindowSettings>(
            std::make_unique<QSettings>(settingsPath, QSettings::IniFormat));
        form = std::make_unique<FormMain>(new FakeBrowser, boxes, builtInProfile(), home.path(),
                                          settings.get());
        SiteProfile club = builtInProfile();
        club.id = "club";
        club.name = "Club";
        club.base = "http://club.test";
        if (clubIsABlog) {
            club.friends.kind = FriendsKind::WordpressMembers;
            club.friends.source = FriendSource::All;
        }
        form->setSiteChoices({builtInProfile(), club});
        std::string error;
        const std::optional<ProgramArguments> arguments = parseProgramArguments(args, error);
        ASSERT_TRUE(arguments) << error;
        form->takeValuesForThisRun(valuesForThisRun(*arguments));
    }

    std::pair<QString, QString> site() const
    {
        return {form->CmbSite->currentData().toString(), form->TxtSite->text()};
    }

    // The club offers its members and its commenters, both by default.
    bool clubIsABlog = false;
};

TEST_F(SiteSettingsTest, ChosenSiteAndChangedAddressAreKept)
{
    startWithSites();
    EXPECT_EQ(site(), std::make_pair(QString("renren"), QString("http://www.renren.com")));
    form->CmbSite->setCurrentIndex(1);
    form->close();
    startWithSites();
    EXPECT_EQ(site(), std::make_pair(QString("club"), QString("http://club.test")));
    EXPECT_TRUE(settingsFile().contains("base=\n")) << "its own address is not kept";

    form->TxtSite->setText("http://127.0.0.1:8080");
    form->close();
    startWithSites();
    EXPECT_EQ(site(), std::make_pair(QString("club"), QString("http://127.0.0.1:8080")));
    EXPECT_EQ(form->profile().host(), "127.0.0.1:8080");
}

TEST_F(SiteSettingsTest, CommandLineSiteCountsForItsRunOnly)
{
    startWithSites();
    form->CmbSite->setCurrentIndex(1);
    form->TxtSite->setText("http://kept.test");
    form->close();

    const struct
    {
        std::vector<std::string> args;
        std::pair<QString, QString> shown;
    } runs[] = {
        {{"--profile", "renren"}, {"renren", "http://www.renren.com"}},
        {{"--site", "http://given.test:81"}, {"club", "http://given.test:81"}},
        {{"--profile", "renren", "--site", "http://given.test"}, {"renren", "http://given.test"}},
    };
    for (const auto& run : runs) {
        startWithSites(run.args);
        EXPECT_EQ(site(), run.shown) << run.args[1];
        form->close();
    }
    startWithSites();
    EXPECT_EQ(site(), std::make_pair(QString("club"), QString("http://kept.test")));
}

TEST_F(WindowSettingsTest, FirstStartShowsTheStartUpValuesAndKeepsNothingUntilClosed)
{
    start();
    EXPECT_EQ(shown(), kStartUp);
    EXPECT_TRUE(form->Option2->isChecked());
    EXPECT_FALSE(QFile::exists(settingsPath));
}

TEST_F(WindowSettingsTest, ValuesSurviveACloseAndANewStartButThePasswordDoesNot)
{
    const Shown typed{"me@site.test", "secret-pw", "你好", "24", "28px", "2", "7", true, true, 32};
    start();
    type(typed);
    // Larger than the offscreen screen (800 × 600): kept as it was, on Qt 6.4 and 6.8 alike.
    form->resize(1000, 650);
    form->move(40, 30);
    form->close();
    EXPECT_FALSE(settingsFile().contains("secret-pw"));
    EXPECT_TRUE(settingsFile().contains("me@site.test"));

    start();
    Shown expected = typed;
    expected.password.clear();
    EXPECT_EQ(shown(), expected);
    EXPECT_FALSE(form->Option2->isChecked());
    EXPECT_EQ(form->size(), QSize(1000, 650));
    EXPECT_EQ(form->pos(), QPoint(40, 30));

    // And back to name art, which is kept as well.
    form->Option2->setChecked(true);
    form->close();
    start();
    EXPECT_FALSE(shown().friendTable);
}

// A window that never closes (killed, crashed) keeps what was changed in it: each change is
// kept as it is made, the command line's values still only for their run.
TEST_F(WindowSettingsTest, ChangesAreKeptAsTheyAreMadeWithoutAClose)
{
    const Shown typed{"me@site.test", "secret-pw", "你好", "24", "28px", "2", "7", true, true};
    start({"--name", "给"});
    type(typed);
    QCoreApplication::processEvents();
    EXPECT_TRUE(settingsFile().contains("me@site.test")) << "kept before any close";
    EXPECT_FALSE(settingsFile().contains("secret-pw"));

    form.reset(); // gone without its close path, as when the process is killed
    settings.reset();
    start();
    Shown expected = typed;
    expected.password.clear();
    expected.name = kStartUp.name; // given on the command line: held for that run only
    EXPECT_EQ(shown(), expected);
}

// A place no screen shows any longer (a screen taken away): the size is kept, the window comes
// up centred on the screen.
TEST_F(WindowSettingsTest, APlaceOffEveryScreenIsNotRestored)
{
    start();
    form->resize(700, 500);
    form->move(5000, 4000);
    form->close();

    start();
    EXPECT_EQ(form->size(), QSize(700, 500));
    const QPoint centre = form->screen()->availableGeometry().center();
    EXPECT_LE((form->frameGeometry().center() - centre).manhattanLength(), 4)
        << form->pos().x() << "," << form->pos().y();
}

TEST_F(WindowSettingsTest, CommandLineValuesWinForTheirRunAndAreNotKept)
{
    const Shown kept{"kept@site.test", "", "鹿", "30", "30", "4", "10", true, false, 24};
    start();
    type(kept);
    form->close();

    start({"--email", "given@site.test", "--password", "pw", "--mode", "art", "--name", "给",
           "--glyph-size", "32"});
    EXPECT_EQ(shown(),
              (Shown{"given@site.test", "pw", "给", "30", "30", "4", "10", false, false, 32}));
    form->TxtWidth->setText("40"); // a box the command line left alone is kept as usual
    form->close();
    EXPECT_FALSE(settingsFile().contains("given@site.test"));

    start();
    Shown expected = kept;
    expected.width = "40";
    EXPECT_EQ(shown(), expected);
}

// The page's settings given as nameart-gen takes them show for their run only; one not given
// keeps the window's value.
TEST_F(WindowSettingsTest, PageSettingsGivenOnTheCommandLineAreNotKept)
{
    const Shown kept{"kept@site.test", "", "鹿", "28", "26", "3", "12", false, false, 16};
    start();
    type(kept);
    form->close();

    start(
        {"--width", "40", "--height=44", "--blank-rows", "1", "--per-row", "0", "--every-friend"});
    Shown given = kept;
    given.width = "40";
    given.height = "44";
    given.blankRows = "1";
    given.perRow = "0";
    given.everyFriend = true;
    EXPECT_EQ(shown(), given);
    form->TextName->setText("新"); // a box the command line left alone is kept as usual
    form->close();

    start({"--per-row", "7"});
    Shown expected = kept;
    expected.name = "新";
    expected.perRow = "7";
    EXPECT_EQ(shown(), expected);
    form->close();
    start();
    expected.perRow = kept.perRow;
    EXPECT_EQ(shown(), expected);
}

// The program's own settings file: the usual per-user one, under the configuration folder.
// (Each test runs in a process of its own, so the folder is read afresh here.)
TEST_F(WindowSettingsTest, TheUsersFileIsNameartConfInTheConfigurationFolder)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    settings = WindowSettings::forUser();
    startWith({});
    form->TextName->setText("配置");
    form->close();
    EXPECT_TRUE(QString::fromUtf8(settingsFile()).contains("name=配置"))
        << settingsFile().toStdString();
}

// The source of a blog's friends: offered only by a site that has more than one, starting at the
// profile's default, kept as chosen, and given on the command line for its run only.
TEST_F(SiteSettingsTest, TheFriendsSourceIsOfferedByABlogAndKept)
{
    clubIsABlog = true;
    startWithSites();
    EXPECT_FALSE(form->CmbFriends->isVisibleTo(form.get())) << "one source, no choice";
    EXPECT_EQ(form->friendSource(), FriendSource::Members);
    form->CmbSite->setCurrentIndex(1);
    EXPECT_TRUE(form->CmbFriends->isVisibleTo(form.get()));
    EXPECT_EQ(form->friendSource(), FriendSource::All) << "the profile's default";
    EXPECT_EQ(form->LbFriends->buddy(), form->CmbFriends);
    ASSERT_TRUE(form->chooseFriendSource("commenters"));
    form->close();

    startWithSites();
    EXPECT_EQ(form->friendSource(), FriendSource::Commenters);
    form->close();
    startWithSites({"--friends", "members"});
    EXPECT_EQ(form->friendSource(), FriendSource::Members);
    form->close();
    startWithSites();
    EXPECT_EQ(form->friendSource(), FriendSource::Commenters) << "the command line's is not kept";
    form->CmbSite->setCurrentIndex(0);
    EXPECT_FALSE(form->CmbFriends->isVisibleTo(form.get()));
    EXPECT_EQ(form->friendSource(), FriendSource::Members);
}

} // namespace

namespace {

// Every kept control's change is kept as it is made, the lists' as the text boxes': a window
// killed right after a change of the glyph size, the site or the friends' source alone has it
// at the next start.
TEST_F(SiteSettingsTest, EachListsChangeIsKeptAsItIsMade)
{
    clubIsABlog = true;
    struct Case
    {
        const char* control;
        std::function<void()> change;
        std::function<bool()> kept;
    };
    const Case cases[] = {
        {"CmbGlyphSize", [this] { form->setGlyphSize(32); },
         [this] { return form->glyphSize() == 32; }},
        {"CmbSite", [this] { form->CmbSite->setCurrentIndex(1); },
         [this] { return site().first == "club"; }},
        {"CmbFriends", [this] { ASSERT_TRUE(form->chooseFriendSource("commenters")); },
         [this] { return form->friendSource() == FriendSource::Commenters; }},
    };
    for (const Case& c : cases) {
        startWithSites();
        form->showCentred();
        c.change();
        QCoreApplication::processEvents();
        form.reset(); // gone without its close path, as when the process is killed
        settings.reset();
        startWithSites();
        EXPECT_TRUE(c.kept()) << c.control;
    }
}

} // namespace
