#include "automation/PageClassifier.h"

#include "base/AsciiCase.h"

namespace {

// Only the first occurrence counts, and only when it is not at the very start.
bool matchesAfterFirstCharacter(const std::string& address, const std::string& substring)
{
    const std::size_t at = address.find(substring);
    return at != std::string::npos && at >= 1;
}

} // namespace

std::string ClassifyPage(const std::string& address)
{
    return ClassifyPage(address, builtInProfile().pages);
}

// The rules' substrings are lower-cased too: a profile may write them in any case.
std::string ClassifyPage(const std::string& address, const std::vector<PageRule>& rules)
{
    std::string lowered = lowerAscii(address);
    for (const PageRule& rule : rules)
        if (matchesAfterFirstCharacter(lowered, lowerAscii(rule.contains)))
            return tagText(rule.tag);
    return lowered;
}

const char* tagText(PageTag tag)
{
    switch (tag) {
    case PageTag::Login:
        return kTagLogin;
    case PageTag::Home:
        return kTagHome;
    case PageTag::FriendList:
        return kTagFriendList;
    case PageTag::Temp:
        return kTagTemp;
    case PageTag::NewEntry:
        return kTagNewEntry;
    }
    return "";
}
