/*
 * Feeds one fuzz input to every WordPress answer reader as though it were each kind of answer: a
 * members page, account rights, a total page count and a comments page. The members and comments
 * read from it are then turned into friend lists for each friend source. checkWordPressAnswers
 * runs members, comments, friends and then the listing size, and any broken promise aborts the run
 * through require.
 */
#include "WordPressChecks.h"

#include "FuzzCheck.h"
#include "generate/ProfileLink.h"
#include "sites/WordPressComments.h"
#include "sites/WordPressFriends.h"
#include "sites/WordPressMembers.h"
#include "sites/WordPressPaging.h"

#include <algorithm>
#include <vector>

namespace {

// A fixed site address: each comment details address must start with it.
const char* const kBase = "http://127.0.0.1:8080";

std::vector<WordPressMember> checkMembers(const std::string& answer)
{
    const MembersPage page = parseMembersPage(answer);
    require(page.error.empty() || page.members.empty(), "a failed page gives no members");
    for (const WordPressMember& member : page.members)
        require(!member.id.empty() && isUtf8(member.name), "members have an id and a UTF-8 name");
    const AccountRights rights = parseAccountRights(answer);
    require(rights.known || !rights.listUsers, "rights come only from an answer that has them");
    if (const std::optional<int> pages = parseTotalPages(answer))
        require(*pages >= 1, "a page count of at least one");
    return page.members;
}

std::vector<WordPressComment> checkComments(const std::string& answer)
{
    const CommentsPage page = parseCommentsPage(answer);
    require(page.error.empty() || page.comments.empty(), "a failed page gives no comments");
    for (const WordPressComment& comment : page.comments)
        require(!comment.id.empty() && isUtf8(comment.name),
                "comments have an id and a UTF-8 name");
    return page.comments;
}

void checkFriends(const std::vector<WordPressMember>& members,
                  const std::vector<WordPressComment>& comments, bool utf8)
{
    // All three sources are checked against the same members and comments.
    for (const FriendSource source :
         {FriendSource::Members, FriendSource::Commenters, FriendSource::All}) {
        const std::vector<FriendRecord> friends =
            wordPressFriends(members, comments, source, kBase);
        // Each member and each comment can yield at most one friend, so the sum of the two bounds
        // the list.
        require(friends.size() <= members.size() + comments.size(),
                "one friend at most per member and per comment");
        for (const FriendRecord& record : friends) {
            require(!record.id.empty(), "friends have an id");
            require(isWebAddress(record.link), "only http and https addresses become links");
            require(!utf8 || isUtf8(record.name), "names stay UTF-8");
        }
        const std::vector<std::string> shown = commentsShown(members, comments, source);
        require(shown.size() <= comments.size(), "one latest comment at most per comment");
        for (const std::string& id : shown)
            require(std::any_of(comments.begin(), comments.end(),
                                [&](const WordPressComment& c) { return c.id == id; }),
                    "a comment shown is one of the page's");
        if (!shown.empty())
            require(commentDetailsAddress(kBase, kCommentsRoute, shown).starts_with(kBase),
                    "the details are asked of the site");
    }
}

} // namespace

void checkWordPressAnswers(const std::string& answer)
{
    const std::vector<WordPressMember> members = checkMembers(answer);
    const std::vector<WordPressComment> comments = checkComments(answer);
    // Names are only required to be UTF-8 when the whole input is.
    checkFriends(members, comments, isUtf8(answer));
    // The same text is passed as both answers listingSize reads, with 100 per page. When a size
    // comes back, its page count must lie between 0 and kMostListingPages.
    if (const std::optional<ListingSize> size = listingSize(answer, answer, 100))
        require(size->pages >= 0 && size->pages <= kMostListingPages, "a capped page count");
}
