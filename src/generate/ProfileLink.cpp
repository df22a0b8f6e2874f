#include "generate/ProfileLink.h"

#include "generate/HtmlEscape.h"

#include <algorithm>
#include <cctype>

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char seen) {
               return std::tolower(static_cast<unsigned char>(seen)) == wanted;
           });
}

} // namespace

// A browser drops blanks and control characters around an address and tabs and line breaks
// inside it before it reads the scheme; an address that is not plainly http(s) from its first
// character is refused rather than read the browser's way.
bool isWebAddress(std::string_view address)
{
    const auto after = [address](std::string_view scheme) {
        return address.size() > scheme.size() && startsWithNoCase(address, scheme);
    };
    return after("http://") || after("https://");
}

std::string profileHref(const FriendRecord& record, const std::string& mainHost)
{
    if (!record.link.empty())
        return isWebAddress(record.link) ? htmlEscape(record.link) : std::string();
    return "http://" + mainHost + "/profile.do?id=" + htmlEscape(record.id);
}

std::string profileRel(const FriendRecord& record)
{
    return record.guest ? " rel='nofollow ugc'" : "";
}
