/*
 * Builds the friend list from members and comments. merged groups the comments by person, keeps
 * the members the source allows and ranks the remaining commenters. wordPressFriends turns that
 * into records, and commentsShown lists the latest comment id of each remaining commenter in the
 * same order, so readDetails fills exactly the links and avatars that commenterRecord uses.
 * Commenter and Merged hold pointers into the caller's vectors, so those vectors must outlive
 * them.
 */
#include "sites/WordPressFriends.h"

#include "generate/ProfileLink.h"
#include "sites/WordPressJson.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace {

std::string trimmed(std::string_view text)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Who wrote a comment, as one key per person: the member's id, or the guest's address, or the
// guest's name and web address. The kinds cannot meet: each begins with a mark of its own.
std::string personOf(const WordPressComment& comment)
{
    // The marks keep the kinds apart: member 5 is "m5", a guest's address gets "e", and a guest
    // without one gets "n" with the name and url joined by a NUL, so name "ab" with url "c" and
    // name "a" with url "bc" stay two people.
    if (!comment.member.empty())
        return "m" + comment.member;
    const std::string email = lowered(trimmed(comment.email));
    if (!email.empty())
        return "e" + email;
    return "n" + comment.name + '\0' + comment.url;
}

// Whether one comment came before another: by date, and at the same second by id.
bool earlier(const WordPressComment& one, const WordPressComment& other)
{
    if (one.date != other.date)
        return one.date < other.date;
    // Digit ids without leading zeros compare as numbers this way: "9" comes before "10", which
    // plain text order would reverse.
    if (one.id.size() != other.id.size())
        return one.id.size() < other.id.size();
    return one.id < other.id;
}

struct Commenter
{
    int comments = 0;
    const WordPressComment* first = nullptr;
    const WordPressComment* latest = nullptr;
};

std::string authorPage(std::string_view base, const std::string& id)
{
    return withoutFinalSlash(base) + "/?author=" + id;
}

FriendRecord memberRecord(const WordPressMember& member, std::string_view base)
{
    return {member.id, member.name, member.head,
            isWebAddress(member.link) ? member.link : authorPage(base, member.id)};
}

// A commenter who is no member in the list (a guest, or an account removed since): named as on
// the latest comment. Guests' links are marked as the site's visitors' own.
FriendRecord commenterRecord(const Commenter& commenter, std::string_view base)
{
    const WordPressComment& latest = *commenter.latest;
    const std::string url = trimmed(latest.url);
    std::string link = isWebAddress(url)           ? url
                       : isWebAddress(latest.link) ? latest.link
                                                   : withoutFinalSlash(base) + "/";
    // A commenter whose member id is not in the member list and who gives no web address of their
    // own links to that id's author page rather than to the comment.
    if (!latest.member.empty() && !isWebAddress(url))
        link = authorPage(base, latest.member);
    // The record's id comes from the latest comment, e.g. "comment-42", so it differs from a
    // member's plain numeric id.
    FriendRecord record{"comment-" + latest.id, latest.name, latest.head, link};
    record.guest = latest.member.empty();
    return record;
}

// The members listed under the source, and the other commenters in their order.
struct Merged
{
    std::vector<const WordPressMember*> members;
    std::vector<Commenter> others;
};

Merged merged(const std::vector<WordPressMember>& members,
              const std::vector<WordPressComment>& comments, FriendSource source)
{
    std::map<std::string, Commenter> commenters;
    // Under Members no comment is grouped, so others stays empty and only members are listed.
    if (source != FriendSource::Members)
        for (const WordPressComment& comment : comments) {
            Commenter& commenter = commenters[personOf(comment)];
            ++commenter.comments;
            if (!commenter.first || earlier(comment, *commenter.first))
                commenter.first = &comment;
            if (!commenter.latest || earlier(*commenter.latest, comment))
                commenter.latest = &comment;
        }

    Merged merge;
    std::set<std::string> listed;
    for (const WordPressMember& member : members) {
        const std::string key = "m" + member.id;
        // The key goes into listed before the Commenters check, so a duplicate member id is kept
        // once and a member's comments never show up among others.
        if (!listed.insert(key).second)
            continue;
        if (source == FriendSource::Commenters && !commenters.count(key))
            continue;
        merge.members.push_back(&member);
    }
    // The map is walked in key order, and the stable sort below keeps that order for commenters
    // equal in count and first comment.
    for (const auto& [key, commenter] : commenters)
        if (!listed.count(key))
            merge.others.push_back(commenter);
    std::stable_sort(merge.others.begin(), merge.others.end(),
                     [](const Commenter& a, const Commenter& b) {
                         if (a.comments != b.comments)
                             return a.comments > b.comments;
                         // More comments rank first, so 3 beats 2; two commenters with 2 each are
                         // ordered by the date of their first comment.
                         return earlier(*a.first, *b.first);
                     });
    return merge;
}

} // namespace

std::vector<FriendRecord> wordPressFriends(const std::vector<WordPressMember>& members,
                                           const std::vector<WordPressComment>& comments,
                                           FriendSource source, std::string_view base)
{
    const Merged merge = merged(members, comments, source);
    std::vector<FriendRecord> friends;
    for (const WordPressMember* member : merge.members)
        friends.push_back(memberRecord(*member, base));
    for (const Commenter& commenter : merge.others)
        friends.push_back(commenterRecord(commenter, base));
    return friends;
}

std::vector<std::string> commentsShown(const std::vector<WordPressMember>& members,
                                       const std::vector<WordPressComment>& comments,
                                       FriendSource source)
{
    std::vector<std::string> ids;
    for (const Commenter& commenter : merged(members, comments, source).others)
        ids.push_back(commenter.latest->id);
    return ids;
}
