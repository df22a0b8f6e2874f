/*
 * Builds the status-bar text and the closing message's extra line about friends shown versus
 * friends read. Both count friends as left out only when each friend must appear once and fewer
 * were shown than read, and then add sizeAdvice's glyph-size hint.
 */
#include "task/FriendsShown.h"

#include <QCoreApplication>

namespace {

bool someLeftOut(const GenerationResult& result, bool everyFriend)
{
    return everyFriend && result.friendsShown < result.friendsRead;
}

// Which size would hold every friend, or that none does.
QString sizeAdvice(const GenerationResult& result)
{
    // A zero sizeHoldingAll falls through to the advice that no size holds them all; a size of 24
    // is named as 24×24.
    if (result.sizeHoldingAll)
        return QCoreApplication::translate("FriendsShown", "字形大小选 %1×%1 可以容下全部好友")
            .arg(result.sizeHoldingAll);
    return QCoreApplication::translate("FriendsShown",
                                       "没有哪种字形大小容得下全部好友，可以多写几个字");
}

} // namespace

QString friendsShownText(const GenerationResult& result, bool everyFriend)
{
    QString text = QCoreApplication::translate("FriendsShown", "页面里有 %1 位好友（共读取 %2 位）")
                       .arg(result.friendsShown)
                       .arg(result.friendsRead);
    if (someLeftOut(result, everyFriend))
        text = QCoreApplication::translate("FriendsShown", "%1，%2").arg(text, sizeAdvice(result));
    // The undrawn characters are appended after a semicolon whether or not everyFriend is set.
    if (!result.undrawn.empty())
        text += QCoreApplication::translate("FriendsShown", "；没有字体能画出：%1")
                    .arg(QString::fromStdString(result.undrawn));
    return text;
}

QString friendsLeftOutLine(const GenerationResult& result, bool everyFriend)
{
    if (!someLeftOut(result, everyFriend))
        return {};
    return QCoreApplication::translate("FriendsShown",
                                       "“好友不重复”：名字里只画得下 %1 位好友，共读取 %2 位；%3。")
        .arg(result.friendsShown)
        .arg(result.friendsRead)
        .arg(sizeAdvice(result));
}
