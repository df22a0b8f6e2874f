#pragma once

#include <QtGlobal>

// The window system, chosen before the application is made. A run that cannot have one says
// why in one line and gets false. forTheUser: the window is shown to someone (no --auto, no
// --render).
bool preparePlatform(bool forTheUser);

// Qt ends the program with an abort and a core dump when its platform cannot start (a display
// named but gone): while one of these lives (as the application is made), that ends in one
// line and exit status 1.
class PlatformFailureCatcher
{
public:
    explicit PlatformFailureCatcher(bool forTheUser);
    ~PlatformFailureCatcher();
    PlatformFailureCatcher(const PlatformFailureCatcher&) = delete;
    PlatformFailureCatcher& operator=(const PlatformFailureCatcher&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    static inline QtMessageHandler s_previous = nullptr;
    static inline bool s_forTheUser = false;
};
