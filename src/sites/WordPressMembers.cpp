/*
 * Parses the users route's pages and the current user's capabilities, and builds the three
 * addresses the members reader asks for: the session nonce, the current user in edit context, and
 * each listing page. Bad JSON becomes an error or an empty result instead of an exception, because
 * json::parse is called with exceptions off.
 */
#include "sites/WordPressMembers.h"

#include "base/UiText.h"
#include "generate/HtmlEscape.h"
#include "sites/WordPressJson.h"
#include "sites/WordPressPaging.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

MembersPage parseMembersPage(std::string_view text)
{
    MembersPage page;
    const json answer = json::parse(text, nullptr, false);
    if (answer.is_discarded())
        return {{}, uiText("WordPressMembers", "回答不是 JSON")};
    if (!answer.is_array())
        return {{}, uiText("WordPressMembers", "回答不是成员列表")};
    // A member without a numeric id, a text name or a text link fails the whole page with a
    // message giving its position counted from 1; no partial page is returned.
    for (std::size_t index = 0; index < answer.size(); ++index) {
        const json& user = answer[index];
        const std::string number = std::to_string(index + 1);
        auto where = [&number](const char* source) {
            return withArguments(uiText("WordPressMembers", source), {number});
        };
        if (!user.is_object())
            return {{}, where(NAMEART_TEXT_NOOP("WordPressMembers", "第 %1 位成员不是一个对象"))};
        const std::optional<std::string> id = wordPressId(user, "id");
        if (!id)
            return {{}, where(NAMEART_TEXT_NOOP("WordPressMembers", "第 %1 位成员没有 id"))};
        const std::optional<std::string> name = wordPressText(user, "name");
        if (!name)
            return {{},
                    where(NAMEART_TEXT_NOOP("WordPressMembers", "第 %1 位成员没有名字（name）"))};
        const std::optional<std::string> link = wordPressText(user, "link");
        if (!link)
            return {
                {},
                where(NAMEART_TEXT_NOOP("WordPressMembers", "第 %1 位成员没有主页地址（link）"))};
        // Only the name is unescaped; the link is kept exactly as sent, and memberRecord decides
        // later whether it is a web address.
        page.members.push_back(
            {*id, htmlUnescape(*name), largestAvatar(user, "avatar_urls"), *link});
    }
    return page;
}

std::optional<int> parseTotalPages(std::string_view header)
{
    const std::optional<int> pages = headerNumber(header);
    // A count of 0 or less counts as malformed, the same as a missing header.
    if (!pages || *pages < 1)
        return std::nullopt;
    return pages;
}

std::string membersPageAddress(std::string_view base, std::string_view route, int perPage, int page)
{
    return withoutFinalSlash(base) + "/?rest_route=" + std::string(route) +
           "&per_page=" + std::to_string(perPage) + "&page=" + std::to_string(page) +
           "&_fields=id,name,link,avatar_urls";
}

AccountRights parseAccountRights(std::string_view text)
{
    const json answer = json::parse(text, nullptr, false);
    // An unreadable answer, or one without a capabilities object, leaves known false, which the
    // reader reports as a failure.
    if (answer.is_discarded() || !answer.is_object())
        return {};
    const auto capabilities = answer.find("capabilities");
    if (capabilities == answer.end() || !capabilities->is_object())
        return {};
    const auto granted = [&capabilities](const char* name) {
        const auto capability = capabilities->find(name);
        // A capability counts only when it is the boolean true; a missing one, 1 or "true" counts
        // as not granted.
        return capability != capabilities->end() && capability->is_boolean() &&
               capability->get<bool>();
    };
    return {true, granted("list_users"), granted("moderate_comments")};
}

std::string currentUserAddress(std::string_view base, std::string_view route)
{
    // Appends /me to the users route, giving /wp/v2/users/me, asked in the edit context.
    return withoutFinalSlash(base) + "/?rest_route=" + std::string(route) + "/me&context=edit";
}

std::string restNonceAddress(std::string_view base)
{
    return withoutFinalSlash(base) + "/wp-admin/admin-ajax.php?action=rest-nonce";
}
