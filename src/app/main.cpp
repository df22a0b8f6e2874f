#include "app/AutoDemo.h"
#include "app/CommandLine.h"
#include "app/CommandLineValues.h"
#include "app/FormMain.h"
#include "app/ProgramVersion.h"
#include "app/QtMessageBoxes.h"
#include "app/RenderCommand.h"
#include "app/TaskController.h"
#include "app/WindowSettings.h"
#include "automation/TaskTrace.h"
#include "automation/WebEngineBrowser.h"
#include "generate/ProgramFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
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

// Without --verbose the engine keeps its chatter to itself: its graphics set-up and start
// parameters, printed at every start, and its internal errors, which change nothing for the
// user. What the user sets in the environment (QT_LOGGING_RULES, a --log-level among the
// engine's flags) still wins. Must run before the engine starts.
void quietEngine()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false\n"
                                                    "js.info=false\njs.debug=false"));
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--log-level"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + " --log-level=3");
}

int runWindow(QApplication& app, const ProgramArguments& arguments)
{
    QtMessageBoxes interactiveBoxes;
    AutoMessageBoxes autoBoxes;
    MessageBoxes& boxes = arguments.autoRun ? static_cast<MessageBoxes&>(autoBoxes)
                                            : static_cast<MessageBoxes&>(interactiveBoxes);

    const SiteEndpoints site =
        arguments.site ? SiteEndpoints::atBase(QUrl(fromUtf8(arguments.site))) : SiteEndpoints{};
    // An unattended run neither reads nor changes what the user keeps.
    const std::unique_ptr<WindowSettings> settings =
        arguments.autoRun ? nullptr : WindowSettings::forUser();
    FormMain form(new WebEngineBrowser(nullptr), boxes, site, QApplication::applicationDirPath(),
                  settings.get());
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

    if (arguments->verbose)
        TaskTrace::enable();
    else
        quietEngine();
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
    return runWindow(app, *arguments);
}
