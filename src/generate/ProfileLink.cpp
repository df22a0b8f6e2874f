#include "generate/ProfileLink.h"

#include "generate/HtmlEscape.h"

std::string profileHref(const FriendRecord& record, const std::string& mainHost)
{
    if (!record.link.empty())
        return htmlEscape(record.link);
    return "http://" + mainHost + "/profile.do?id=" + htmlEscape(record.id);
}

std::string profileRel(const FriendRecord& record)
{
    return record.guest ? " rel='nofollow ugc'" : "";
}
