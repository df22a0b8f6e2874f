#pragma once

#include <QCoreApplication>
#include <QString>

// The steps of a running task, each waiting for a page to load, and what the window says about
// them: in the status bar, when a load fails and when a step takes too long.
enum class TaskStep
{
    LoginPage,  // the login page was asked for
    LoggingIn,  // the login form was submitted
    FriendList, // the friend-list page was asked for
    Members,    // the site's members are being read from the page shown
    NewEntry,   // the blog's new-entry page was asked for
    SigningIn   // the site asks for more than the password: the user finishes in the page
};

namespace TaskStatus {

inline QString idle()
{
    return QCoreApplication::translate("TaskStatus", "就绪");
}

inline QString openingLogin()
{
    return QCoreApplication::translate("TaskStatus", "正在打开登录页面…");
}

inline QString loggingIn(int attempt)
{
    return QCoreApplication::translate("TaskStatus", "正在登录（第 %1 次尝试）…").arg(attempt);
}

inline QString loginRefused()
{
    return QCoreApplication::translate("TaskStatus", "用户名或者密码错误！");
}

// The site asks for more than the account's name and password (a code, a captcha, a question):
// the page is the user's until the site has signed them in.
inline QString finishSigningIn()
{
    return QCoreApplication::translate("TaskStatus", "请在下面的页面里完成登录，任务随后继续");
}

// Nobody is at the window to answer what the site asks, named as the page labels it.
inline QString signInNeedsUser(const QString& asked)
{
    return QCoreApplication::translate(
               "TaskStatus", "网站登录时还要求填写“%1”，无人值守的任务无法代为填写，没有生成页面。"
                             "请在窗口中开始任务，在页面里完成登录。")
        .arg(asked);
}

inline QString signInNotFinished(int minutes)
{
    return QCoreApplication::translate("TaskStatus", "登录没有在 %1 分钟内完成，没有生成页面。")
        .arg(minutes);
}

inline QString openingFriendList(int percent)
{
    return QCoreApplication::translate("TaskStatus", "正在打开好友列表页面… %1%").arg(percent);
}

inline QString generating(int friends)
{
    return QCoreApplication::translate("TaskStatus", "已读取 %1 位好友，正在生成页面").arg(friends);
}

inline QString openingNewEntry()
{
    return QCoreApplication::translate("TaskStatus", "正在打开发表日志页面…");
}

inline QString filling()
{
    return QCoreApplication::translate("TaskStatus", "正在填写日志…");
}

inline QString filled()
{
    return QCoreApplication::translate("TaskStatus", "日志已填好，请检查后点击发布");
}

// What the step does, as in "无法打开好友列表页面".
inline QString action(TaskStep step)
{
    switch (step) {
    case TaskStep::LoginPage:
        return QCoreApplication::translate("TaskStatus", "打开登录页面");
    case TaskStep::LoggingIn:
        return QCoreApplication::translate("TaskStatus", "登录");
    case TaskStep::FriendList:
        return QCoreApplication::translate("TaskStatus", "打开好友列表页面");
    case TaskStep::Members:
        return QCoreApplication::translate("TaskStatus", "读取成员列表");
    case TaskStep::SigningIn:
        return QCoreApplication::translate("TaskStatus", "完成登录");
    case TaskStep::NewEntry:
        break;
    }
    return QCoreApplication::translate("TaskStatus", "打开发表日志页面");
}

inline QString loadFailed(TaskStep step, const QString& reason, const QString& url)
{
    return QCoreApplication::translate("TaskStatus", "无法%1：%2（%3）")
        .arg(action(step), reason, url);
}

// The entry's publishing, which only the unattended run takes: a failed load of its page.
inline QString publishFailed(const QString& reason, const QString& url)
{
    return QCoreApplication::translate("TaskStatus", "无法发布日志：%1（%2）").arg(reason, url);
}

inline QString noAnswer(TaskStep step, const QString& url)
{
    return loadFailed(step, QCoreApplication::translate("TaskStatus", "页面没有应答"), url);
}

inline QString noFriendList(const QString& url)
{
    return QCoreApplication::translate("TaskStatus",
                                       "好友列表页面上没有找到好友列表，没有生成页面（%1）")
        .arg(url);
}

// The name is drawn from the friend list shown; a browser still loading a page has none to give.
inline QString busyAtGeneration(const QString& url)
{
    return QCoreApplication::translate("TaskStatus",
                                       "浏览器仍在载入页面，无法读取好友列表，没有生成页面（%1）")
        .arg(url);
}

inline QString stalled(TaskStep step, int seconds, const QString& url)
{
    return QCoreApplication::translate("TaskStatus", "%1已等待 %2 秒，页面仍未打开（%3）。\r\n"
                                                     "可以继续等待，或者终止任务。")
        .arg(action(step), QString::number(seconds), url);
}

inline QString keepWaiting()
{
    return QCoreApplication::translate("TaskStatus", "继续等待");
}

inline QString stopTask()
{
    return QCoreApplication::translate("TaskStatus", "终止任务");
}

// Added to a failure after the page was generated: where it is, so it can be pasted by hand.
inline QString pageFileKept(const QString& path)
{
    return QCoreApplication::translate(
               "TaskStatus",
               "生成的页面保存在 %1（GBK 编码），可以打开后复制，手工粘贴到日志编辑器中。")
        .arg(path);
}

} // namespace TaskStatus
