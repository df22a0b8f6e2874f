#pragma once

#include <optional>
#include <string_view>

// Where a site's friends come from: its members, the people who comment on it, or both. A
// site of one source (a social network's friend list) takes Members.
enum class FriendSource
{
    Members,
    Commenters,
    All,
};

// "members", "commenters", "all": the names the command line and the profile files use.
inline constexpr std::string_view kFriendSourceNames[] = {"members", "commenters", "all"};

inline std::string_view friendSourceName(FriendSource source)
{
    return kFriendSourceNames[int(source)];
}

inline std::optional<FriendSource> friendSourceNamed(std::string_view name)
{
    for (int k = 0; k < 3; ++k)
        if (kFriendSourceNames[k] == name)
            return FriendSource(k);
    return std::nullopt;
}
