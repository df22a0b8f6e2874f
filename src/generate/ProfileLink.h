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

// True for an address whose scheme is http or https, as the browser would read it: the scheme
// at the very start, in either case.
bool isWebAddress(std::string_view address);
