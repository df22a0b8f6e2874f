#include "app/AutoDemo.h"
#include "app/CommandLine.h"
#include "app/CommandLineValues.h"
#include "app/DisplayPlatform.h"
#include "app/EngineEnvironment.h"
#include "app/FormMain.h"
#include "app/KeychainPasswordStore.h"
#include "app/PasswordInput.h"
#include "app/ProgramVersion.h"
#include "app/QtMessageBoxes.h"
#include "app/RememberedPassword.h"
#include "app/RenderCommand.h"
#include "app/TaskController.h"
#include "app/Translation.h"
#include "app/WindowSettings.h"
#include "automation/TaskTrace.h"
#include "automation/WebEngineBrowser.h"
#include "base/UiText.h"
#include "generate/ProgramFiles.h"
#include "sites/SiteProfileCatalog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr int kBadArguments = 2;

QString fromUtf8(const std::optional<std::string>& text)
{
    return QString::fromStdString(text.value_or(std::string()));
}

// Beside the program's folder in a build tree; an installed program puts them among the
// user's pictures.
QString screenshotFolder(const ProgramArguments& arguments)
{
    if (arguments.screenshotFolder)
        return fromUtf8(arguments.screenshotFolder);
    const QString programFolder = QApplication::applicationDirPath();
    if (writesBesideProgram(QFile::encodeName(programFolder).toStdString()))
        return QDir(programFolder).absoluteFilePath(QStringLiteral("../screenshots"));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
        .absoluteFilePath(QStringLiteral("nameart"));
}

QtMessageHandler qtOutput = nullptr;

void dropEngineChatter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if ((type == QtInfoMsg || type == QtWarningMsg) && isEngineStartChatter(message.toStdString()))
        return;
    qtOutput(type, context, message);
}

// Without --verbose the engine keeps its chatter to itself: its graphics set-up and start
// parameters, printed at every start, and its internal errors, which change nothing for the
// user. What the user sets in the environment (QT_LOGGING_RULES, a --log-level among the
// engine's flags) still wins. Must run before the engine starts.
void quietEngine()
{
    qtOutput = qInstallMessageHandler(&dropEngineChatter);
    QLoggingCategory::setFilterRules(
        QStringLiteral("qt.webenginecontext.info=false\n"
                       "js.warning=false\njs.info=false\njs.debug=false"));
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--log-level"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + " --log-level=3");
}

// Before the engine starts: its locale files are Debian's, its pages are open to screen readers,
// and as root its sandbox is off, said in one line.
void prepareEngine()
{
    if (engineAccessibilityNeedsTurningOn(std::getenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY")))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_LOCALES_PATH")) {
        const QString locales = QString::fromStdString(
            engineLocalesFolder(QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString()));
        if (QFileInfo(locales).isDir())
            qputenv("QTWEBENGINE_LOCALES_PATH", QFile::encodeName(locales));
    }
    if (sandboxNeedsTurningOff(::geteuid() == 0, std::getenv("QTWEBENGINE_DISABLE_SANDBOX"),
                               std::getenv("QTWEBENGINE_CHROMIUM_FLAGS"))) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fprintf(stderr, "%s\n",
                     commandLineText("EngineEnvironment", kRootSandboxNotice).c_str());
    }
}

// The folders in which the engine may make a folder of its own as it starts: its helper
// program's and its resources', where the user's variables or Qt put them.
std::vector<std::string> engineFolders()
{
    const QString helper = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    const QString helperFolder = helper.isEmpty()
                                     ? QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath)
                                     : QFileInfo(helper).absolutePath();
    const QString resources = qEnvironmentVariable(
        "QTWEBENGINE_RESOURCES_PATH",
        QDir(QLibraryInfo::path(QLibraryInfo::DataPath)).filePath(QStringLiteral("resources")));
    return {QFile::encodeName(helperFolder).toStdString(),
            QFile::encodeName(resources).toStdString()};
}

// The user's own profiles: sites/ in nameart's folder of the configuration folder.
std::string userSitesFolder()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        return {};
    return QFile::encodeName(QDir(config).filePath(QStringLiteral("nameart/sites"))).toStdString();
}

SiteProfileCatalog findProfiles()
{
    return findSiteProfiles(siteProfileFolders(runningProgramFolder(), userSitesFolder()));
}

// The sites the window offers: every profile found, and a profile file given with --profile
// (in place of a found one of its id).
std::vector<SiteProfile> siteChoices(const SiteProfileCatalog& catalog,
                                     const std::optional<SiteProfile>& chosen)
{
    std::vector<SiteProfile> choices;
    for (const SiteProfile& profile : catalog.profiles)
        if (!chosen || profile.id != chosen->id)
            choices.push_back(profile);
    if (chosen)
        choices.push_back(*chosen);
    return choices;
}

// Files left out are said once: on standard error as the program starts, and in the window's
// status bar.
void reportLeftOut(const SiteProfileCatalog& catalog)
{
    for (const LeftOutProfile& left : catalog.leftOut)
        std::fprintf(
            stderr, "nameart: %s\n",
            withArguments(commandLineText("main", "site profile left out: %1"), {left.message})
                .c_str());
}

QString leftOutNotice(const SiteProfileCatalog& catalog)
{
    QStringList messages;
    for (const LeftOutProfile& left : catalog.leftOut)
        messages << QString::fromStdString(left.message);
    if (messages.isEmpty())
        return {};
    return QCoreApplication::translate("main", "站点配置未载入：") +
           messages.join(QCoreApplication::translate("main", "；"));
}

// The password comes from a file or standard input instead of the command line, where others
// could read it. False, with the reason said, when it cannot be had.
bool readGivenPassword(ProgramArguments& arguments)
{
    std::string error;
    std::optional<std::string> password;
    if (arguments.passwordFile)
        password = readPasswordFile(*arguments.passwordFile, error);
    else if (arguments.passwordStdin)
        password = readPasswordLine(STDIN_FILENO, error);
    else
        return true;
    if (!password) {
        std::fprintf(stderr, "nameart: %s\n", error.c_str());
        return false;
    }
    arguments.password = std::move(password);
    return true;
}

QString storedAccount(const FormMain& form)
{
    return QString::fromStdString(commandLineText("main", "%1 at %2"))
        .arg(form.TxtUserName->text(), QString::fromStdString(form.profile().base));
}

void printError(const QString& line)
{
    std::fprintf(stderr, "nameart: %s\n", line.toLocal8Bit().constData());
}

// --forget-password: the stored password of the site and account the window would use goes.
int forgetPassword(FormMain& form, PasswordStore& store)
{
    const QString key = passwordKey(form.profile().base, form.TxtUserName->text());
    const PasswordAnswer answer = waitForAnswer(
        [&](PasswordStore::Answered answered) { store.remove(key, std::move(answered)); });
    if (!answer.ok()) {
        printError(answer.reason);
        return 1;
    }
    printError(
        QString::fromStdString(commandLineText("main", "no password is stored any more for %1"))
            .arg(storedAccount(form)));
    return 0;
}

// An unattended run given no password takes the stored one; none stored ends the run before
// any page of the site opens.
bool takeStoredPassword(FormMain& form, PasswordStore& store)
{
    const QString key = passwordKey(form.profile().base, form.TxtUserName->text());
    const PasswordAnswer answer = waitForAnswer(
        [&](PasswordStore::Answered answered) { store.read(key, std::move(answered)); });
    if (answer.ok()) {
        form.TxtPassWord->setText(answer.password);
        return true;
    }
    QString line =
        QString::fromStdString(commandLineText("main", "no password given (--password-file, "
                                                       "--password-stdin) and none stored for %1"))
            .arg(storedAccount(form));
    if (!answer.reason.isEmpty())
        line += QStringLiteral(": ") + answer.reason;
    printError(line);
    return false;
}

int runWindow(QApplication& app, const ProgramArguments& arguments,
              const SiteProfileCatalog& catalog, const std::optional<SiteProfile>& chosen)
{
    QtMessageBoxes interactiveBoxes;
    AutoMessageBoxes autoBoxes;
    MessageBoxes& boxes = arguments.autoRun ? static_cast<MessageBoxes&>(autoBoxes)
                                            : static_cast<MessageBoxes&>(interactiveBoxes);

    // An unattended run neither reads nor changes what the user keeps.
    const std::unique_ptr<WindowSettings> settings =
        arguments.autoRun ? nullptr : WindowSettings::forUser();
    FormMain form(new WebEngineBrowser(nullptr), boxes, builtInProfile(),
                  QApplication::applicationDirPath(), settings.get());
    form.setSiteChoices(siteChoices(catalog, chosen));
    if (const QString notice = leftOutNotice(catalog); !notice.isEmpty())
        form.showStatus(notice);
    interactiveBoxes.setParentWidget(&form);
    form.taskController().setPageTimeout(arguments.pageTimeoutSeconds);
    fillFromCommandLine(form, arguments, settings.get());

    KeychainPasswordStore store;
    if (arguments.forgetPassword)
        return forgetPassword(form, store);
    if (arguments.autoRun && !arguments.password && !takeStoredPassword(form, store))
        return 1;
    // An unattended run touches the store only when told to keep the password.
    if (!arguments.autoRun || arguments.rememberPassword)
        form.setPasswordStore(&store);
    // Checked before the store's first answer; a store that cannot be used unchecks it.
    if (arguments.rememberPassword)
        form.ChkRememberPassword->setChecked(true);
    if (arguments.autoRun)
        QObject::connect(&form.rememberedPassword(), &RememberedPassword::notice, &form,
                         &printError);
    form.showCentred();

    if (!arguments.autoRun)
        return app.exec();

    AutoDemo demo(
        form, autoBoxes,
        {screenshotFolder(arguments), arguments.timeoutSeconds, fromUtf8(arguments.pngPath)});
    QObject::connect(&demo, &AutoDemo::finished, &app, [](int code) { QApplication::exit(code); });
    demo.start();
    return app.exec();
}

// Qt ends the program with an abort and a core dump when its platform cannot start (a display
// named but gone): while the application is made, that ends in one line and exit status 1.
class PlatformFailureCatcher
{
public:
    explicit PlatformFailureCatcher(bool forTheUser)
    {
        s_forTheUser = forTheUser;
        s_previous = qInstallMessageHandler(&handle);
    }
    ~PlatformFailureCatcher() { qInstallMessageHandler(s_previous); }
    PlatformFailureCatcher(const PlatformFailureCatcher&) = delete;
    PlatformFailureCatcher& operator=(const PlatformFailureCatcher&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type != QtFatalMsg)
            return s_previous(type, context, message);
        const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb"));
        std::fprintf(stderr, "%s\n",
                     platformFailureLine(platform.toStdString(), s_forTheUser).c_str());
        std::_Exit(1);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline bool s_forTheUser = false;
};

// The platform is chosen before the application is made; a run that cannot have one says why
// in one line and returns false.
bool preparePlatform(bool forTheUser)
{
    const PlatformChoice choice =
        choosePlatform(forTheUser, {std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                                    std::getenv("QT_QPA_PLATFORM")});
    if (!choice.refusal.empty()) {
        std::fprintf(stderr, "%s\n", choice.refusal.c_str());
        return false;
    }
    if (!choice.platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(choice.platform));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Help, refusals and messages in the locale's language; English where it asks for none.
    const std::optional<UiLanguage> language = localeLanguageOfEnvironment();
    if (language)
        loadTranslation(*language, QFile::decodeName(runningProgramFolder().c_str()));
    std::string error;
    std::optional<ProgramArguments> arguments =
        parseProgramArguments(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!arguments) {
        std::fprintf(stderr, "nameart: %s\n%s\n", error.c_str(), programUsage().c_str());
        return kBadArguments;
    }
    if (arguments->help || arguments->version) {
        const std::string text =
            arguments->help ? programHelp() : programVersionLine() + "\n" + kLicenceNotice;
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    const SiteProfileCatalog catalog = findProfiles();
    if (arguments->listProfiles) {
        std::fputs(profileListing(catalog).c_str(), stdout);
        return 0;
    }
    if (!readGivenPassword(*arguments))
        return 1;
    reportLeftOut(catalog);
    std::optional<SiteProfile> chosen;
    if (arguments->profile) {
        chosen = chooseSiteProfile(catalog, *arguments->profile, error);
        if (!chosen) {
            std::fprintf(stderr, "nameart: %s\n", error.c_str());
            return kBadArguments;
        }
    }

    if (arguments->verbose)
        TaskTrace::enable();
    else
        quietEngine();
    // An unattended task and a page's picture show no one their window.
    const bool forTheUser =
        !arguments->autoRun && !arguments->renderPage && !arguments->forgetPassword;
    if (!preparePlatform(forTheUser))
        return 1;
    if (!arguments->renderPage)
        prepareEngine();
    // Declared before the application, so it tidies up after the engine has gone.
    std::optional<EngineLocalesLeftover> leftover;
    if (!arguments->renderPage)
        leftover.emplace(engineFolders());
    std::optional<PlatformFailureCatcher> catcher(std::in_place, forTheUser);
    QApplication app(argc, argv);
    catcher.reset();
    QApplication::setApplicationName(QStringLiteral("nameart"));
    if (language)
        installTranslation(*language, QApplication::applicationDirPath());
    QApplication::setApplicationDisplayName(QCoreApplication::translate("main", "好友头像拼名字"));
    QApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    if (arguments->renderPage)
        return renderPageFile(fromUtf8(arguments->renderPage), fromUtf8(arguments->pngPath),
                              arguments->renderTimeoutSeconds());
    return runWindow(app, *arguments, catalog, chosen);
}
