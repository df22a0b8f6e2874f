#pragma once

#include "sites/SiteProfileCatalog.h"

#include <QString>
#include <optional>
#include <vector>

// The site profiles the program finds: beside it or in its data folder, and the user's own in
// nameart's folder of the configuration folder.
SiteProfileCatalog findProfiles();

// The sites the window offers: every profile found, and a profile file given with --profile
// (in place of a found one of its id).
std::vector<SiteProfile> siteChoices(const SiteProfileCatalog& catalog,
                                     const std::optional<SiteProfile>& chosen);

// Files left out are said once: on standard error as the program starts (reportLeftOut), and
// in the window's status bar (leftOutNotice, empty when none was).
void reportLeftOut(const SiteProfileCatalog& catalog);
QString leftOutNotice(const SiteProfileCatalog& catalog);
