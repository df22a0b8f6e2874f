#pragma once

#include <optional>
#include <string>
#include <string_view>

// The size of a listing of a WordPress REST route (members, comments) from the headers of its
// first page. The headers are untrusted: the page count is held against the item count and
// the page size, and capped, so that a site that claims a million pages costs no million
// requests.

// The most pages a listing is read to: a million items at a hundred a page.
inline constexpr int kMostListingPages = 10000;

struct ListingSize
{
    int pages = 0;  // pages to ask for, 0 to kMostListingPages
    int total = -1; // the items, as X-WP-Total says; -1 when it says nothing
};

// From X-WP-TotalPages and X-WP-Total (either may be empty) and the page size asked for;
// nothing when the page count is missing or malformed.
std::optional<ListingSize> listingSize(std::string_view totalPages, std::string_view total,
                                       int perPage);

// A whole number of 0 or more in a header, blanks around it allowed.
std::optional<int> headerNumber(std::string_view header);
