// The password in a real secret store: GNOME Keyring, unlocked, on a session bus of the test's
// own. The window remembers, fills and forgets it; the command line reads it from a file or
// standard input, keeps it, uses it and removes it, and refuses what it must. The password
// shows nowhere else: not in the settings file, not in the output.
#include "FakeBrowser.h"
#include "FakeMessageBoxes.h"
#include "KeyringSession.h"
#include "SiteProcess.h"
#include "WaitUntil.h"
#include "app/FormMain.h"
#include "app/WindowSettings.h"
#include "secrets/KeychainPasswordStore.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kTaskTimeoutMs = 120000;
const QString kAccount = "demo@nameart.test";
const QString kPassword = "demo123"; // sitesim's demo account

KeyringSession* keyring = nullptr;

// One store for the whole program: the process's own connection to the session bus is made
// once, to this one.
class KeyringEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        keyring = new KeyringSession;
        if (keyring->missing().isEmpty() && keyring->failure().isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", keyring->busAddress().toUtf8());
    }
    void TearDown() override { delete keyring; }
};
testing::Environment* const kKeyring = testing::AddGlobalTestEnvironment(new KeyringEnvironment);

class KeyringTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!keyring->missing().isEmpty())
            GTEST_SKIP() << keyring->missing().toStdString();
        ASSERT_TRUE(keyring->failure().isEmpty()) << keyring->failure().toStdString();
    }

    struct Run
    {
        int exitCode = -1;
        QString out, err;
    };

    // The program with the keyring's environment; standard input is the text given, or closed.
    Run program(const QStringList& arguments, const std::optional<QByteArray>& input = {},
                const QProcessEnvironment& environment = keyring->environment())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        if (!input)
            process.setStandardInputFile(QProcess::nullDevice());
        QStringList words = arguments;
        QString command = NAMEART_PROGRAM;
        if (input && input->isNull()) {
            // Standard input closed, not merely empty: through the shell.
            words = QStringList{"-c", "exec \"$0\" \"$@\" <&-", NAMEART_PROGRAM} + arguments;
            command = "/bin/sh";
        }
        process.start(command, words);
        if (input && !input->isNull()) {
            process.write(*input);
            process.closeWriteChannel();
        }
        EXPECT_TRUE(process.waitForFinished(kTaskTimeoutMs));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QString passwordFile(const QString& name, const QByteArray& bytes,
                         QFile::Permissions permissions)
    {
        QFile file(folder.filePath(name));
        file.remove();
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        file.setPermissions(permissions);
        return file.fileName();
    }

    QStringList task(const QString& base)
    {
        return {"--site",
                base,
                "--email",
                kAccount,
                "--auto",
                "--mode",
                "table",
                "--screenshots",
                folder.filePath("shots"),
                "--verbose"};
    }

    static QString keyOf(const QString& base) { return base + " " + kAccount; }

    QTemporaryDir folder;
};

// From a file only its owner reads, kept after the site took it; then used with no password
// given; then forgotten, after which a run with no password stops before any page. The
// password is in no output.
TEST_F(KeyringTest, CommandLineKeepsUsesAndForgetsThePassword)
{
    const SiteProcess site({"--friends", "12"});
    ASSERT_TRUE(site.started());
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

    const Run kept =
        program(task(site.base()) +
                QStringList{"--password-file",
                            passwordFile("password", kPassword.toUtf8() + "\n", ownerOnly),
                            "--remember-password"});
    ASSERT_EQ(kept.exitCode, 0) << kept.err.toStdString();
    EXPECT_EQ(keyring->lookUp(keyOf(site.base())), kPassword);
    EXPECT_FALSE((kept.out + kept.err).contains(kPassword)) << "not in --verbose nor elsewhere";

    const Run used = program(task(site.base()));
    EXPECT_EQ(used.exitCode, 0) << used.err.toStdString();
    EXPECT_FALSE((used.out + used.err).contains(kPassword));

    const Run forgotten =
        program({"--forget-password", "--site", site.base(), "--email", kAccount});
    EXPECT_EQ(forgotten.exitCode, 0) << forgotten.err.toStdString();
    EXPECT_EQ(keyring->lookUp(keyOf(site.base())), std::nullopt);

    const Run none = program(task(site.base()));
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains("no password given (--password-file, --password-stdin) and "
                                  "none stored for " +
                                  kAccount + " at " + site.base()))
        << none.err.toStdString();
    EXPECT_FALSE(none.err.contains("page asked for: GET " + site.base())) << "no page was opened";
}

TEST_F(KeyringTest, StandardInputGivesThePassword)
{
    const SiteProcess site({"--friends", "12"});
    ASSERT_TRUE(site.started());
    const Run run =
        program(task(site.base()) + QStringList{"--password-stdin"}, kPassword.toUtf8() + "\n");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(keyring->lookUp(keyOf(site.base())), std::nullopt) << "kept only when asked";
}

// Each refusal ends the run at once, with its reason and without a page opened.
TEST_F(KeyringTest, CommandLineRefusals)
{
    const QStringList task = this->task("http://127.0.0.1:9");
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QProcessEnvironment noBus = keyring->environment();
    noBus.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder.filePath("no-bus"));
    const struct
    {
        const char* name;
        QStringList arguments;
        std::optional<QByteArray> input;
        QProcessEnvironment environment;
        QString reason;
    } cases[] = {
        {"a file others can read",
         {"--password-file", passwordFile("open", "s3cret\n", ownerOnly | QFile::ReadOther)},
         {},
         keyring->environment(),
         "are too open: others can read it"},
        {"an empty file",
         {"--password-file", passwordFile("empty", "", ownerOnly)},
         {},
         keyring->environment(),
         "has no password on its first line"},
        {"closed standard input",
         {"--password-stdin"},
         QByteArray(),
         keyring->environment(),
         "--password-stdin: standard input is closed"},
        {"empty standard input",
         {"--password-stdin"},
         QByteArray(""),
         keyring->environment(),
         "--password-stdin: no password on standard input"},
        {"nothing stored", {}, {}, keyring->environment(), "none stored for " + kAccount},
        {"no store at all", {}, {}, noBus, "none stored for " + kAccount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Run run = program(task + c.arguments, c.input, c.environment);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(c.reason)) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("s3cret"));
        EXPECT_FALSE(run.err.contains("page asked for: GET http://127.0.0.1:9"));
    }
}

// The window over a site that takes the right password: the box checked, a login the site
// accepts stores it; a window started again finds it filled, masked; unchecked, it is gone.
// The settings file never holds it.
TEST_F(KeyringTest, TheWindowRemembersFillsAndForgets)
{
    const QString site = "http://site.test";
    const QString key = keyOf(site);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath("config"));
    const auto window = [&](FakeMessageBoxes& boxes, KeychainPasswordStore& store,
                            WindowSettings& settings) {
        auto* browser = new FakeBrowser;
        browser->pageFor = [site](const QString& url) {
            if (url.endsWith("/GLogin.do"))
                return FakePage{url, {"email", "password", "submit"}, "<p>login</p>"};
            return FakePage{url, {}, "<p></p>"};
        };
        browser->clickLeadsTo = [browser, site](const QString&) {
            return site + (browser->values.value("password") == kPassword ? "/home" : "/GLogin.do");
        };
        auto form = std::make_unique<FormMain>(browser, boxes,
                                               withBase(builtInProfile(), site.toStdString()),
                                               folder.path(), &settings);
        form->TxtUserName->setText(kAccount);
        form->setPasswordStore(&store);
        return form;
    };
    {
        FakeMessageBoxes boxes;
        KeychainPasswordStore store;
        const std::unique_ptr<WindowSettings> settings = WindowSettings::forUser();
        auto form = window(boxes, store, *settings);
        form->TxtPassWord->setText(kPassword);
        ASSERT_TRUE(waitUntil([&] { return form->ChkRememberPassword->isEnabled(); }, 30000))
            << form->ChkRememberPassword->toolTip().toStdString();
        form->ChkRememberPassword->click();
        form->CmdAddLogin->click();
        ASSERT_TRUE(waitUntil([&] { return keyring->lookUp(key).has_value(); }, 30000));
        EXPECT_EQ(keyring->lookUp(key), kPassword);
        form->close();
    }
    {
        FakeMessageBoxes boxes;
        KeychainPasswordStore store;
        const std::unique_ptr<WindowSettings> settings = WindowSettings::forUser();
        auto form = window(boxes, store, *settings);
        ASSERT_TRUE(waitUntil([&] { return form->TxtPassWord->text() == kPassword; }, 30000));
        EXPECT_EQ(form->TxtPassWord->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(form->ChkRememberPassword->isChecked());
        form->ChkRememberPassword->click();
        ASSERT_TRUE(waitUntil([&] { return !keyring->lookUp(key).has_value(); }, 30000));
        form->close();
    }
    QDirIterator files(folder.filePath("config"), QDir::Files, QDirIterator::Subdirectories);
    int seen = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(kPassword.toUtf8())) << file.fileName().toStdString();
        ++seen;
    }
    EXPECT_GT(seen, 0) << "the settings were kept";
}

} // namespace
