/*
 * Program entry: parses the command line, answers help, version and profile listing before any Qt
 * object exists, reads a given password and picks the site profile. It then prepares the platform
 * and engine, creates the QApplication, and either renders one page file to a picture or hands
 * over to runWindow. An unusable command line or unknown profile exits with 2; a refused password
 * or platform failure exits with 1. Translation is loaded before parsing so refusals are already
 * translated, and engine preparation comes before the QApplication is constructed.
 */
#include "browser/TaskTrace.h"
#include "generate/ProgramFiles.h"
#include "program/CommandLine.h"
#include "program/EngineEnvironment.h"
#include "program/EngineStart.h"
#include "program/PasswordOptions.h"
#include "program/PlatformStart.h"
#include "program/ProgramVersion.h"
#include "program/RenderCommand.h"
#include "program/SiteChoices.h"
#include "program/Translation.h"
#include "program/UiLanguage.h"
#include "program/WindowRun.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <optional>

namespace {

// Exit status for a command line that cannot be used, apart from the 1 of failures after parsing.
constexpr int kBadArguments = 2;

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
    // Read before any window exists; a refusal ends the run with 1.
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
    // Only runs that prepared the engine get it; a page render leaves it empty.
    if (!arguments->renderPage)
        leftover.emplace(engineFolders());
    // The catcher exists only while QApplication is constructed and is destroyed right after.
    std::optional<PlatformFailureCatcher> catcher(std::in_place, forTheUser);
    QApplication app(argc, argv);
    catcher.reset();
    QApplication::setApplicationName(QStringLiteral("nameart"));
    // Installed again now that the application exists, from the application's own folder.
    if (language)
        installTranslation(*language, QApplication::applicationDirPath());
    QApplication::setApplicationDisplayName(QCoreApplication::translate("main", "好友头像拼名字"));
    QApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    // A page render never builds the window; its result is the exit status.
    if (arguments->renderPage)
        return renderPageFile(QString::fromStdString(*arguments->renderPage),
                              QString::fromStdString(arguments->pngPath.value_or(std::string())),
                              arguments->renderTimeoutSeconds());
    return runWindow(app, *arguments, catalog, chosen);
}
