/*
 * Fills in a link from the site's template for each complete record that lacks one.
 */
#include "sites/ProfileLinks.h"

void linkToProfiles(std::vector<RecognisedRecord>& records, const SiteProfile& site)
{
    for (RecognisedRecord& recognised : records)
        if (recognised.complete && recognised.record.link.empty())
            recognised.record.link = site.profileLinkOf(recognised.record.id);
}
