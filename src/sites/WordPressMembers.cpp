#include "sites/WordPressMembers.h"

#include "base/UiText.h"
#include "generate/HtmlEscape.h"

#include <charconv>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// The member's id as the route gives it: a whole number (a text of digits is taken as well).
std::optional<std::string> memberId(const json& user)
{
    const auto id = user.find("id");
    if (id == user.end())
        return std::nullopt;
    if (id->is_number_unsigned())
        return std::to_string(id->get<std::uint64_t>());
    if (id->is_string()) {
        const std::string text = id->get<std::string>();
        if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
            return text;
    }
    return std::nullopt;
}

std::optional<std::string> textField(const json& user, const char* key)
{
    const auto field = user.find(key);
    if (field == user.end() || !field->is_string())
        return std::nullopt;
    return field->get<std::string>();
}

// The avatar of the largest size the route offers ("24", "48", "96"); none when the site shows
// no avatars (the field is then left out).
std::string largestAvatar(const json& user)
{
    const auto avatars = user.find("avatar_urls");
    if (avatars == user.end() || !avatars->is_object())
        return {};
    long best = -1;
    std::string head;
    for (const auto& [size, url] : avatars->items()) {
        long pixels = 0;
        const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), pixels);
        if (error != std::errc() || end != size.data() + size.size() || !url.is_string())
            continue;
        if (pixels > best) {
            best = pixels;
            head = url.get<std::string>();
        }
    }
    return head;
}

std::string withoutFinalSlash(std::string_view base)
{
    while (!base.empty() && base.back() == '/')
        base.remove_suffix(1);
    return std::string(base);
}

} // namespace

MembersPage parseMembersPage(std::string_view text)
{
    MembersPage page;
    const json answer = json::parse(text, nullptr, false);
    if (answer.is_discarded())
        return {{}, uiText("WordPressMembers", "回答不是 JSON")};
    if (!answer.is_array())
        return {{}, uiText("WordPressMembers", "回答不是成员列表")};
    for (std::size_t index = 0; index < answer.size(); ++index) {
        const json& user = answer[index];
        const std::string number = std::to_string(index + 1);
        auto where = [&number](const char* source) {
            return withArguments(uiText("WordPressMembers", source), {number});
        };
        if (!user.is_object())
            return {{}, where(NAMEART_TEXT_NOOP("WordPressMembers", "第 %1 位成员不是一个对象"))};
        const std::optional<std::string> id = memberId(user);
        if (!id)
            return {{}, where(NAMEART_TEXT_NOOP("WordPressMembers", "第 %1 位成员没有 id"))};
        const std::optional<std::string> name = textField(user, "name");
        if (!name)
            return {{},
                    where(NAMEART_TEXT_NOOP("WordPressMembers", "第 %1 位成员没有名字（name）"))};
        const std::optional<std::string> link = textField(user, "link");
        if (!link)
            return {
                {},
                where(NAMEART_TEXT_NOOP("WordPressMembers", "第 %1 位成员没有主页地址（link）"))};
        page.members.push_back({*id, htmlUnescape(*name), largestAvatar(user), *link});
    }
    return page;
}

std::optional<int> parseTotalPages(std::string_view header)
{
    while (!header.empty() && header.front() == ' ')
        header.remove_prefix(1);
    while (!header.empty() && header.back() == ' ')
        header.remove_suffix(1);
    int pages = 0;
    const auto [end, error] = std::from_chars(header.data(), header.data() + header.size(), pages);
    if (header.empty() || error != std::errc() || end != header.data() + header.size() || pages < 1)
        return std::nullopt;
    return pages;
}

std::string membersPageAddress(std::string_view base, std::string_view route, int perPage, int page)
{
    return withoutFinalSlash(base) + "/?rest_route=" + std::string(route) +
           "&per_page=" + std::to_string(perPage) + "&page=" + std::to_string(page);
}

AccountRights parseAccountRights(std::string_view text)
{
    const json answer = json::parse(text, nullptr, false);
    if (answer.is_discarded() || !answer.is_object())
        return {};
    const auto capabilities = answer.find("capabilities");
    if (capabilities == answer.end() || !capabilities->is_object())
        return {};
    const auto listUsers = capabilities->find("list_users");
    return {true,
            listUsers != capabilities->end() && listUsers->is_boolean() && listUsers->get<bool>()};
}

std::string currentUserAddress(std::string_view base, std::string_view route)
{
    return withoutFinalSlash(base) + "/?rest_route=" + std::string(route) + "/me&context=edit";
}

std::string restNonceAddress(std::string_view base)
{
    return withoutFinalSlash(base) + "/wp-admin/admin-ajax.php?action=rest-nonce";
}
