/*
 * Sets the process environment and Qt's logging before the browser engine is made, since the
 * engine reads these variables as it starts. quietEngine puts a message handler in front of the
 * one installed before it and drops only the start chatter. prepareEngine turns on accessibility,
 * points the engine at its locale files and turns the sandbox off for root. engineFolders gives
 * EngineLocalesLeftover the folders to watch.
 */
#include "program/EngineStart.h"

#include "base/UiText.h"
#include "program/EngineEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// The handler that was installed before quietEngine; every message that is not dropped goes on to
// it.
QtMessageHandler qtOutput = nullptr;

void dropEngineChatter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only info and warning messages are filtered; debug, critical and fatal messages always pass,
    // even with a chatter text.
    if ((type == QtInfoMsg || type == QtWarningMsg) && isEngineStartChatter(message.toStdString()))
        return;
    qtOutput(type, context, message);
}

} // namespace

void quietEngine()
{
    qtOutput = qInstallMessageHandler(&dropEngineChatter);
    // Silences the engine context's info lines and page scripts' messages below critical.
    QLoggingCategory::setFilterRules(
        QStringLiteral("qt.webenginecontext.info=false\n"
                       "js.warning=false\njs.info=false\njs.debug=false"));
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // Any "--log-level" the user already put among the flags is kept; otherwise level 3 is
    // appended after a space, so an unset variable becomes " --log-level=3".
    if (!flags.contains("--log-level"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + " --log-level=3");
}

void prepareEngine()
{
    if (engineAccessibilityNeedsTurningOn(std::getenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY")))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
    // A non-empty locales path from the user is kept; ours is set only when Qt's translations
    // folder actually holds the engine's locales directory.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_LOCALES_PATH")) {
        const QString locales = QString::fromStdString(
            engineLocalesFolder(QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString()));
        if (QFileInfo(locales).isDir())
            qputenv("QTWEBENGINE_LOCALES_PATH", QFile::encodeName(locales));
    }
    // An effective user id of 0 counts as root.
    if (sandboxNeedsTurningOff(::geteuid() == 0, std::getenv("QTWEBENGINE_DISABLE_SANDBOX"),
                               std::getenv("QTWEBENGINE_CHROMIUM_FLAGS"))) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fprintf(stderr, "%s\n",
                     commandLineText("EngineEnvironment", kRootSandboxNotice).c_str());
    }
}

std::vector<std::string> engineFolders()
{
    // The helper's folder is that of QTWEBENGINEPROCESS_PATH when it is set, otherwise Qt's
    // library executables folder.
    const QString helper = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    const QString helperFolder = helper.isEmpty()
                                     ? QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath)
                                     : QFileInfo(helper).absolutePath();
    const QString resources = qEnvironmentVariable(
        "QTWEBENGINE_RESOURCES_PATH",
        QDir(QLibraryInfo::path(QLibraryInfo::DataPath)).filePath(QStringLiteral("resources")));
    // Encoded in the local file name encoding, so std::filesystem gets the bytes the system uses.
    return {QFile::encodeName(helperFolder).toStdString(),
            QFile::encodeName(resources).toStdString()};
}
