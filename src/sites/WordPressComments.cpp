/*
 * Turns the site's comments route into addresses and its JSON answers into WordPressComment
 * values. Both addresses go through commentsQuery, so a listing page and a details request share
 * the edit context and the approved, comment-type filter. The listing asks only for the fields
 * that tell people apart and order them; the details request asks only for id, link and avatars.
 * parseCommentsPage reads either answer: a field the request left out comes back empty, and a
 * missing status or type counts as the route's default, so details answers pass the filter too.
 */
#include "sites/WordPressComments.h"

#include "base/UiText.h"
#include "generate/HtmlEscape.h"
#include "sites/WordPressJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

std::string textOr(const json& item, const char* key)
{
    // A missing or non-text field becomes empty, so a details answer, which has no author_name or
    // date_gmt, still parses.
    return wordPressText(item, key).value_or(std::string());
}

// The route gives approved comments of type comment unless asked otherwise; a site that
// answers with others (a plugin, an older version) has them left out here. A comment without
// the fields is taken as the route's default.
bool approvedComment(const json& item)
{
    const std::string status = wordPressText(item, "status").value_or("approved");
    const std::string type = wordPressText(item, "type").value_or("comment");
    return (status == "approved" || status == "approve") && type == "comment";
}

// Approved comments of type comment, in the edit context (which tells guests apart by e-mail).
std::string commentsQuery(std::string_view base, std::string_view route)
{
    return withoutFinalSlash(base) + "/?rest_route=" + std::string(route) +
           "&context=edit&status=approve&type=comment";
}

} // namespace

CommentsPage parseCommentsPage(std::string_view text)
{
    const json answer = json::parse(text, nullptr, false);
    if (answer.is_discarded())
        return {{}, uiText("WordPressComments", "回答不是 JSON")};
    if (!answer.is_array())
        return {{}, uiText("WordPressComments", "回答不是评论列表")};
    CommentsPage page;
    // An item that is no object or has no usable id fails the whole page and drops the comments
    // already taken from it; an item that is only not approved is skipped.
    for (std::size_t index = 0; index < answer.size(); ++index) {
        const json& item = answer[index];
        auto where = [index](const char* source) {
            return withArguments(uiText("WordPressComments", source), {std::to_string(index + 1)});
        };
        if (!item.is_object())
            return {{}, where(NAMEART_TEXT_NOOP("WordPressComments", "第 %1 条评论不是一个对象"))};
        const std::optional<std::string> id = wordPressId(item, "id");
        if (!id)
            return {{}, where(NAMEART_TEXT_NOOP("WordPressComments", "第 %1 条评论没有 id"))};
        if (!approvedComment(item))
            continue;
        // An author of 0, any run of zeros, or no author at all marks a guest: member stays empty,
        // so personOf falls back to e-mail or name.
        std::string member = wordPressId(item, "author").value_or("0");
        if (member.find_first_not_of('0') == std::string::npos)
            member.clear();
        page.comments.push_back({*id, member, htmlUnescape(textOr(item, "author_name")),
                                 textOr(item, "author_email"), textOr(item, "author_url"),
                                 textOr(item, "date_gmt"), textOr(item, "link"),
                                 largestAvatar(item, "author_avatar_urls")});
    }
    return page;
}

std::string commentsPageAddress(std::string_view base, std::string_view route, int perPage,
                                int page)
{
    return commentsQuery(base, route) +
           "&orderby=id&order=asc&per_page=" + std::to_string(perPage) +
           "&page=" + std::to_string(page) +
           "&_fields=id,author,author_name,author_email,author_url,date_gmt,status,type";
}

std::string commentDetailsAddress(std::string_view base, std::string_view route,
                                  const std::vector<std::string>& ids)
{
    std::string list;
    for (const std::string& id : ids)
        list += (list.empty() ? "" : ",") + id;
    // per_page is at least the number of ids, so one answer holds every included comment, and it
    // never drops below 1.
    return commentsQuery(base, route) + "&include=" + list +
           "&per_page=" + std::to_string(std::max<std::size_t>(ids.size(), 1)) +
           "&_fields=id,link,author_avatar_urls";
}
