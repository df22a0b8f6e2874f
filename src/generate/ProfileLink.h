#pragma once

#include "friends/FriendRecord.h"

#include <string>

// The address a friend's avatar links to, escaped for an attribute value: the record's own
// link when it has one, otherwise the built-in site's profile page of the friend's id at
// mainHost, written as the page has always written it ("http://HOST/profile.do?id=ID", the
// host as it stands and the id escaped).
std::string profileHref(const FriendRecord& record, const std::string& mainHost);

// What a guest's link says of itself, as blogs mark their commenters' links: " rel='nofollow
// ugc'"; nothing for everyone else, whose links stay as they have always been written.
std::string profileRel(const FriendRecord& record);
