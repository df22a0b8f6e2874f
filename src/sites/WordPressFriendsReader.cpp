#include "sites/WordPressFriendsReader.h"

#include "sites/ReadingStatus.h"
#include "sites/WordPressCommentsReader.h"
#include "sites/WordPressMembersReader.h"

// The members are read under every source where the account may list them: a comment by a
// member is that member, drawn as the site shows them. Where it may not, the commenters alone
// are drawn from their comments, members among them as their comments name them.
WordPressFriendsReader::Result WordPressFriendsReader::read()
{
    WordPressMembersReader::Route membersRoute;
    membersRoute.base = m_routes.base;
    membersRoute.route = m_routes.membersRoute;
    membersRoute.perPage = m_routes.membersPerPage;
    membersRoute.nonceAddress = m_routes.nonceAddress;
    WordPressMembersReader members(m_browser, membersRoute, m_account);
    members.commentersOnly = m_source == FriendSource::Commenters;
    members.setWanted(wanted);
    members.progress = [this](int page, int pages) {
        if (status)
            status(ReadingStatus::readingMembers(page, pages));
    };
    const WordPressMembersReader::Result memberList = members.read();
    if (memberList.failure)
        return {{}, memberList.failure};

    WordPressCommentsReader::Result commentList;
    if (m_source != FriendSource::Members) {
        WordPressCommentsReader comments(
            m_browser, {m_routes.base, m_routes.commentsRoute, m_routes.commentsPerPage},
            members.nonce());
        comments.setWanted(wanted);
        comments.progress = [this](int read, int total) {
            if (status)
                status(ReadingStatus::readingComments(read, total));
        };
        commentList = comments.read();
        if (commentList.failure)
            return {{}, commentList.failure};
        if (std::optional<QString> failure = comments.readDetails(
                commentList.comments,
                commentsShown(memberList.members, commentList.comments, m_source)))
            return {{}, failure};
    }

    Result result{
        wordPressFriends(memberList.members, commentList.comments, m_source, m_routes.base),
        std::nullopt};
    if (m_source == FriendSource::Commenters && result.friends.empty())
        result.failure = ReadingStatus::noCommenters();
    return result;
}
