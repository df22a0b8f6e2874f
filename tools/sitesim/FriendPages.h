#pragma once

#include "Friend.h"

#include <string>
#include <vector>

namespace sitesim {

// The visible list, then the payload as the raw text of a
// <script type="text/plain"> that is the document's last element. Without the payload the
// last element is a friend's picture, or the empty list.
std::string friendListPage(const std::vector<Friend>& friends, bool withPayload = true);

std::string profilePage(const Friend& person);

} // namespace sitesim
