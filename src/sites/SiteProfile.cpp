#include "sites/SiteProfile.h"

#include "base/AsciiCase.h"
#include "base/UiText.h"
#include "generate/MainHost.h"

namespace {

constexpr std::string_view kSchemeSeparator = "://";

bool isAbsolute(std::string_view page)
{
    return page.find(kSchemeSeparator) != std::string_view::npos;
}

std::string joined(const BaseAddress& base, std::string_view path)
{
    return base.scheme + "://" + base.authority + std::string(path);
}

// The path, query and fragment of an absolute address: everything after its authority.
std::string_view pathOf(std::string_view address)
{
    const std::size_t start = address.find(kSchemeSeparator) + kSchemeSeparator.size();
    const std::size_t end = address.find_first_of("/?#", start);
    return end == std::string_view::npos ? std::string_view() : address.substr(end);
}

SiteProfile makeBuiltInProfile()
{
    SiteProfile site;
    site.id = kBuiltInProfileId;
    // The list of sites shows the name in the interface's language.
    site.name = NAMEART_TEXT_NOOP("SiteProfile", "人人网");
    site.base = "http://www.renren.com";
    site.login = {"http://www.renren.com/GLogin.do", "email", "password", "submit",
                  LoginFailureKind::LoginPageAgain,  "",      ""};
    site.friends.kind = FriendsKind::LastElementPayload;
    site.friends.page = "http://friend.renren.com/myfriendlistx.do";
    site.editor = {EditorKind::FormFields, "http://blog.renren.com/NewEntry.do", "Title", "editor"};
    site.profileLink = {ProfileLinkKind::Template, "http://{host}/profile.do?id={id}"};
    // Order matters: "home" before "myfriendlistx.do", "temp" before "newentry.do".
    site.pages = {
        {"login.do", PageTag::Login}, {"home", PageTag::Home},
        {"guide.do", PageTag::Home},  {"myfriendlistx.do", PageTag::FriendList},
        {"temp", PageTag::Temp},      {"newentry.do", PageTag::NewEntry},
    };
    return site;
}

} // namespace

std::optional<BaseAddress> parseBaseAddress(std::string_view text)
{
    BaseAddress base;
    base.scheme = "http";
    std::string_view rest = text;
    if (const std::size_t separator = text.find(kSchemeSeparator);
        separator != std::string_view::npos) {
        base.scheme = lowerAscii(std::string(text.substr(0, separator)));
        if (base.scheme != "http" && base.scheme != "https")
            return std::nullopt;
        rest = text.substr(separator + kSchemeSeparator.size());
    }
    const std::optional<std::string> authority = mainHostOfSite(rest);
    if (!authority)
        return std::nullopt;
    base.authority = *authority;
    const std::size_t pathStart = rest.find('/');
    if (pathStart != std::string_view::npos) {
        std::string_view path = rest.substr(pathStart);
        path = path.substr(0, path.find_first_of("?#"));
        while (!path.empty() && path.back() == '/')
            path.remove_suffix(1);
        base.path = std::string(path);
    }
    return base;
}

std::string SiteProfile::address(std::string_view page) const
{
    if (isAbsolute(page))
        return std::string(page);
    const std::optional<BaseAddress> parts = parseBaseAddress(base);
    if (!parts)
        return std::string(page);
    std::string path = parts->path;
    if (!page.empty() && page.front() != '/')
        path += '/';
    return joined(*parts, path + std::string(page));
}

std::string SiteProfile::host() const
{
    const std::optional<BaseAddress> parts = parseBaseAddress(base);
    return parts ? parts->authority : std::string();
}

std::string SiteProfile::profileLinkOf(std::string_view friendId) const
{
    if (profileLink.kind != ProfileLinkKind::Template)
        return {};
    const std::string_view text = profileLink.linkTemplate;
    std::string link;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with("{host}")) {
            link += host();
            at += 6;
        } else if (text.substr(at).starts_with("{id}")) {
            link += friendId;
            at += 4;
        } else {
            link += text[at++];
        }
    }
    return link;
}

const SiteProfile& builtInProfile()
{
    static const SiteProfile site = makeBuiltInProfile();
    return site;
}

bool sameBase(std::string_view one, std::string_view other)
{
    return parseBaseAddress(one) == parseBaseAddress(other);
}

SiteProfile withBase(SiteProfile profile, std::string_view base)
{
    const std::optional<BaseAddress> parts = parseBaseAddress(base);
    if (!parts)
        return profile;
    profile.base = joined(*parts, parts->path);
    for (std::string* page : {&profile.login.page, &profile.friends.page, &profile.editor.page,
                              &profile.friends.noncePage})
        if (isAbsolute(*page))
            *page = joined(*parts, pathOf(*page));
    return profile;
}
