/*
 * Groups avatar failures and turns the groups into one line of text: English for the command line,
 * translatable Chinese for the window. groupAvatarFailures merges failures whose problem, detail
 * and package are all equal. Both describe functions pass their language's reason function to
 * joined.
 */
#include "picture/AvatarFailures.h"

#include "base/UiText.h"

#include <algorithm>

namespace {

std::string reasonEn(const AvatarFailure& failure)
{
    // Each problem builds its text from detail; the return after the switch covers a value none of
    // the cases name.
    switch (failure.problem) {
    case AvatarProblem::Undecodable:
        // The install hint appears only when a package is known.
        return "format " + failure.detail + " cannot be decoded" +
               (failure.package.empty() ? "" : " (install " + failure.package + ")");
    case AvatarProblem::HttpStatus:
        return "HTTP " + failure.detail;
    case AvatarProblem::TimedOut:
        return "time-out";
    case AvatarProblem::Refused:
        return "connection refused";
    case AvatarProblem::HostNotFound:
        return "host " + failure.detail + " not found";
    case AvatarProblem::NotHttp:
        return "not an http address";
    case AvatarProblem::TooLarge:
        return "larger than " + failure.detail;
    case AvatarProblem::Network:
        return "network error (" + failure.detail + ")";
    }
    return failure.detail;
}

std::string reasonZh(const AvatarFailure& failure)
{
    switch (failure.problem) {
    case AvatarProblem::Undecodable:
        // Texts go through uiText so they can be translated, and withArguments puts detail or
        // package in place of %1.
        return withArguments(uiText("AvatarFailures", "%1 格式无法解码"), {failure.detail}) +
               (failure.package.empty()
                    ? ""
                    : withArguments(uiText("AvatarFailures", "（请安装 %1）"), {failure.package}));
    case AvatarProblem::HttpStatus:
        return "HTTP " + failure.detail;
    case AvatarProblem::TimedOut:
        return uiText("AvatarFailures", "超时");
    case AvatarProblem::Refused:
        return uiText("AvatarFailures", "连接被拒绝");
    case AvatarProblem::HostNotFound:
        return withArguments(uiText("AvatarFailures", "找不到主机 %1"), {failure.detail});
    case AvatarProblem::NotHttp:
        return uiText("AvatarFailures", "不是 http 地址");
    case AvatarProblem::TooLarge:
        return withArguments(uiText("AvatarFailures", "大于 %1"), {failure.detail});
    case AvatarProblem::Network:
        return withArguments(uiText("AvatarFailures", "网络错误（%1）"), {failure.detail});
    }
    return failure.detail;
}

// Each group's reason, beforeCount, its count; the groups separated by between.
std::string joined(const std::vector<AvatarFailureGroup>& groups,
                   std::string (*reason)(const AvatarFailure&), const char* beforeCount,
                   const char* between)
{
    std::string text;
    for (const AvatarFailureGroup& group : groups)
        text += (text.empty() ? "" : between) + reason(group.failure) + beforeCount +
                std::to_string(group.count);
    return text;
}

} // namespace

std::vector<AvatarFailureGroup> groupAvatarFailures(const std::vector<AvatarFailure>& failures)
{
    std::vector<AvatarFailureGroup> groups;
    for (const AvatarFailure& failure : failures) {
        // A linear search, so the work grows with the number of distinct failures times all
        // failures.
        const auto same = std::find_if(groups.begin(), groups.end(),
                                       [&](const auto& group) { return group.failure == failure; });
        if (same == groups.end())
            groups.push_back({failure, 1});
        else
            ++same->count;
    }
    // A stable sort in descending count keeps first-seen order among groups of equal count.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.count > b.count; });
    return groups;
}

std::string describeAvatarFailures(const std::vector<AvatarFailureGroup>& groups)
{
    return joined(groups, reasonEn, ": ", ", ");
}

std::string describeAvatarFailuresZh(const std::vector<AvatarFailureGroup>& groups)
{
    // The translated separator is a temporary whose c_str stays valid until joined returns, as it
    // lives to the end of the full expression.
    return joined(groups, reasonZh, " ×", uiText("AvatarFailures", "，").c_str());
}
