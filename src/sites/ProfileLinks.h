#pragma once

#include "friends/FriendExtraction.h"
#include "sites/SiteProfile.h"

#include <vector>

// Each friend read from a payload links to the profile page the site's template makes of the
// id; a record that has a link of its own keeps it, and a site whose friends bring their own
// links (member-link) gives none.
void linkToProfiles(std::vector<RecognisedRecord>& records, const SiteProfile& site);
