#include "app/AutoDemo.h"
#include "app/CommandLine.h"
#include "app/CommandLineValues.h"
#include "app/FormMain.h"
#include "app/ProgramVersion.h"
#include "app/QtMessageBoxes.h"
#include "app/RenderCommand.h"
#include "app/TaskController.h"
#include "app/WindowSettings.h"
#include "automation/SiteProfileCatalog.h"
#include "automation/WebEngineBrowser.h"
#include "generate/ProgramFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>
#include <cstdio>

namespace {

constexpr int kBadArguments = 2;

QString fromUtf8(const std::optional<std::string>& text)
{
    return QString::fromStdString(text.value_or(std::string()));
}

// Beside the program's folder in a build tree; an installed program's folder takes no files,
// so then among the user's pictures.
QString screenshotFolder(const ProgramArguments& arguments)
{
    if (arguments.screenshotFolder)
        return fromUtf8(arguments.screenshotFolder);
    const QString programFolder = QApplication::applicationDirPath();
    if (folderTakesNewFiles(QFile::encodeName(programFolder).toStdString()))
        return QDir(programFolder).absoluteFilePath(QStringLiteral("../screenshots"));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
        .absoluteFilePath(QStringLiteral("nameart"));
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
        std::fprintf(stderr, "nameart: site profile left out: %s\n", left.message.c_str());
}

QString leftOutNotice(const SiteProfileCatalog& catalog)
{
    QStringList messages;
    for (const LeftOutProfile& left : catalog.leftOut)
        messages << QString::fromStdString(left.message);
    if (messages.isEmpty())
        return {};
    return QStringLiteral("站点配置未载入：") + messages.join(QStringLiteral("；"));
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

} // namespace

int main(int argc, char* argv[])
{
    std::string error;
    const std::optional<ProgramArguments> arguments =
        parseProgramArguments(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!arguments) {
        std::fprintf(stderr, "nameart: %s\n%s\n", error.c_str(), programUsage().c_str());
        return kBadArguments;
    }
    if (arguments->help || arguments->version) {
        const std::string text = arguments->help ? programHelp() : programVersionLine() + "\n";
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    const SiteProfileCatalog catalog = findProfiles();
    if (arguments->listProfiles) {
        std::fputs(profileListing(catalog).c_str(), stdout);
        return 0;
    }
    reportLeftOut(catalog);
    std::optional<SiteProfile> chosen;
    if (arguments->profile) {
        chosen = chooseSiteProfile(catalog, *arguments->profile, error);
        if (!chosen) {
            std::fprintf(stderr, "nameart: %s\n", error.c_str());
            return kBadArguments;
        }
    }

    // A picture made from a page file needs no screen: without one, Qt draws off screen.
    if (arguments->renderPage && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nameart"));
    QApplication::setApplicationDisplayName(QStringLiteral("好友头像拼名字"));
    QApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    if (arguments->renderPage)
        return renderPageFile(fromUtf8(arguments->renderPage), fromUtf8(arguments->pngPath),
                              arguments->renderTimeoutSeconds());
    return runWindow(app, *arguments, catalog, chosen);
}
