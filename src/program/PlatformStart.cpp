/*
 * Applies choosePlatform's decision to the environment before the application is made. While a
 * PlatformFailureCatcher lives, it turns Qt's fatal message at platform start into one line and
 * exit status 1. The catcher keeps its state in statics because a message handler is a plain
 * function; a second catcher made while one lives would take the first one's handler as its
 * previous.
 */
#include "program/PlatformStart.h"

#include "program/DisplayPlatform.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>

bool preparePlatform(bool forTheUser)
{
    const PlatformChoice choice =
        choosePlatform(forTheUser, {std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                                    std::getenv("QT_QPA_PLATFORM")});
    if (!choice.refusal.empty()) {
        std::fprintf(stderr, "%s\n", choice.refusal.c_str());
        return false;
    }
    // An empty platform leaves QT_QPA_PLATFORM as the user set it, or unset for Qt to choose.
    if (!choice.platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(choice.platform));
    return true;
}

PlatformFailureCatcher::PlatformFailureCatcher(bool forTheUser)
{
    s_forTheUser = forTheUser;
    // Every message that is not fatal goes on to the handler that was there before; the destructor
    // puts it back.
    s_previous = qInstallMessageHandler(&handle);
}

PlatformFailureCatcher::~PlatformFailureCatcher()
{
    qInstallMessageHandler(s_previous);
}

void PlatformFailureCatcher::handle(QtMsgType type, const QMessageLogContext& context,
                                    const QString& message)
{
    if (type != QtFatalMsg)
        return s_previous(type, context, message);
    // An unset QT_QPA_PLATFORM is named "xcb" in the line.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb"));
    std::fprintf(stderr, "%s\n", platformFailureLine(platform.toStdString(), s_forTheUser).c_str());
    // _Exit ends the process at once, running no destructors or atexit handlers, before Qt's abort
    // can dump core.
    std::_Exit(1);
}
