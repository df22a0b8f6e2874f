/*
 * Parses the X-WP-TotalPages and X-WP-Total header texts into a page count that cannot exceed
 * kMostListingPages or the pages the item count needs. headerNumber parses one number, and
 * listingSize bounds the count with it.
 */
#include "sites/WordPressPaging.h"

#include <algorithm>
#include <charconv>

std::optional<int> headerNumber(std::string_view header)
{
    while (!header.empty() && header.front() == ' ')
        header.remove_prefix(1);
    while (!header.empty() && header.back() == ' ')
        header.remove_suffix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(header.data(), header.data() + header.size(), number);
    if (header.empty() || error != std::errc() || end != header.data() + header.size() ||
        number < 0)
        return std::nullopt;
    return number;
}

std::optional<ListingSize> listingSize(std::string_view totalPages, std::string_view total,
                                       int perPage)
{
    const std::optional<int> pages = headerNumber(totalPages);
    if (!pages)
        return std::nullopt;
    ListingSize size{std::min(*pages, kMostListingPages), -1};
    if (const std::optional<int> items = headerNumber(total); items && perPage > 0) {
        size.total = *items;
        // Ceiling division. 250 items at 100 a page give 2 + 1 = 3 pages, so a claimed 50 pages is
        // cut to 3, and 0 items give 0 pages.
        size.pages = std::min(size.pages, *items / perPage + (*items % perPage != 0 ? 1 : 0));
    }
    return size;
}
