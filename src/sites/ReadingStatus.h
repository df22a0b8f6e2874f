#pragma once

#include <QCoreApplication>
#include <QString>

// What the status bar and the task's messages say while a site's friends are read through its
// routes: the progress, and why a reading ended without friends. The texts belong with the
// task's other messages, and are translated with them.
namespace ReadingStatus {

inline QString readingMembers(int page, int pages)
{
    if (pages < 1)
        return QCoreApplication::translate("TaskStatus", "正在读取成员列表（第 %1 页）…").arg(page);
    return QCoreApplication::translate("TaskStatus", "正在读取成员列表（第 %1 页，共 %2 页）…")
        .arg(page)
        .arg(pages);
}

inline QString membersFailed(const QString& reason, const QString& url)
{
    return QCoreApplication::translate("TaskStatus", "无法读取成员列表：%1（%2）").arg(reason, url);
}

inline QString readingComments(int read, int total)
{
    if (total < 0)
        return QCoreApplication::translate("TaskStatus", "正在读取评论（已读 %1 条）…").arg(read);
    return QCoreApplication::translate("TaskStatus", "正在读取评论（已读 %1 条，共 %2 条）…")
        .arg(read)
        .arg(total);
}

inline QString commentsFailed(const QString& reason, const QString& url)
{
    return QCoreApplication::translate("TaskStatus", "无法读取评论：%1（%2）").arg(reason, url);
}

// Asked for the commenters alone, a blog nobody has commented on has no friends to draw with.
inline QString noCommenters()
{
    return QCoreApplication::translate(
        "TaskStatus", "网站上还没有人发表过已获批准的评论，没有评论者可作好友，没有生成页面");
}

// Only an administrator may list every member: for another account the route lists only those
// with published posts, and a page of them would leave the others out without a word.
inline QString membersNotListable(const QString& account)
{
    return QCoreApplication::translate(
               "TaskStatus",
               "账号 %1 不能列出网站的全部成员（只有管理员可以；其他账号只能看到发表过"
               "文章的成员），没有生成页面。请用管理员账号登录。")
        .arg(account);
}

// The commenters are read in the edit context, which tells guests apart: only an account that
// may moderate every comment (an editor or an administrator) may read it.
inline QString commentsNotReadable(const QString& account)
{
    return QCoreApplication::translate(
               "TaskStatus",
               "账号 %1 不能读取网站的全部评论（只有编辑和管理员可以），没有生成页面。"
               "请用编辑或管理员账号登录。")
        .arg(account);
}

} // namespace ReadingStatus
