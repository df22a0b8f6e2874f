#pragma once

#include "friends/FriendRecord.h"

#include <string>
#include <string_view>

// The address a friend's avatar links to, escaped for an attribute value: the record's own
// link when it has one, otherwise the built-in site's profile page of the friend's id at
// mainHost, written as the page has always written it ("http://HOST/profile.do?id=ID", the
// host as it stands and the id escaped). An own link that is not a web address (a site's
// "javascript:" or "data:" among them) is written as no address at all: the avatar then leads
// nowhere instead of running what a site put there.
std::string profileHref(const FriendRecord& record, const std::string& mainHost);

// Whether an address may become a link: http:// or https:// at the very start, in either case,
// and something after it, so that no javascript:, data: or other address ever does.
bool isWebAddress(std::string_view address);

// What a guest's link says of itself, as blogs mark their commenters' links: " rel='nofollow
// ugc'"; nothing for everyone else, whose links stay as they have always been written.
std::string profileRel(const FriendRecord& record);
