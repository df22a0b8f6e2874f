#pragma once

#include <QString>

// What the status bar says while a task walks the site, and between tasks.
namespace TaskStatus {

inline QString idle()
{
    return QStringLiteral("就绪");
}

inline QString openingLogin()
{
    return QStringLiteral("正在打开登录页面…");
}

inline QString loggingIn(int attempt)
{
    return QStringLiteral("正在登录（第 %1 次尝试）…").arg(attempt);
}

inline QString openingFriendList(int percent)
{
    return QStringLiteral("正在打开好友列表页面… %1%").arg(percent);
}

inline QString generating(int friends)
{
    return QStringLiteral("已读取 %1 位好友，正在生成页面").arg(friends);
}

inline QString openingNewEntry()
{
    return QStringLiteral("正在打开发表日志页面…");
}

inline QString filling()
{
    return QStringLiteral("正在填写日志…");
}

inline QString filled()
{
    return QStringLiteral("日志已填好，请检查后点击发布");
}

} // namespace TaskStatus
