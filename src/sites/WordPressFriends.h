#pragma once

#include "friends/FriendRecord.h"
#include "sites/FriendSource.h"
#include "sites/WordPressComments.h"
#include "sites/WordPressMembers.h"

#include <string>
#include <string_view>
#include <vector>

// The friend list of a WordPress site, one person one friend:
// - a comment by a signed-in member is that member; a guest is one friend per e-mail address
//   (compared without case and surrounding blanks), or, without one, per name and web address;
// - the members come first, in the site's order (under Commenters only those who commented),
//   then the commenters who are not members, the most approved comments first, and at equal
//   counts the one whose first approved comment is older;
// - a guest is named as on their latest approved comment, with its avatar, and links to their
//   web address when it is http or https, otherwise to that comment;
// - a member whose link is no http or https address links to their page on the site,
//   BASE/?author=ID.
// No e-mail address goes into a record.
std::vector<FriendRecord> wordPressFriends(const std::vector<WordPressMember>& members,
                                           const std::vector<WordPressComment>& comments,
                                           FriendSource source, std::string_view base);

// The comments whose link and avatar go into that list: the latest of each commenter who is
// not listed as a member, in the list's order.
std::vector<std::string> commentsShown(const std::vector<WordPressMember>& members,
                                       const std::vector<WordPressComment>& comments,
                                       FriendSource source);
