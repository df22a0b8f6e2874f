/*
 * Turns an engine load failure into a short reason for the user. HTTP statuses and certificate
 * errors each get their own pattern, network codes found in the table get a fixed wording, and
 * anything else falls back to a generic pattern carrying the engine's text or the code.
 */
#include "browser/LoadFailure.h"

#include "base/UiText.h"

#include <array>
#include <utility>

namespace {

// The engine's network error codes that a user meets on a real network.
constexpr int kAborted = -3;
// Stored untranslated and passed to uiText with the same context when used; several codes share
// one wording.
constexpr std::array<std::pair<int, const char*>, 12> kNetworkReasons{{
    {-7, NAMEART_TEXT_NOOP("LoadFailure", "连接超时")},
    {-21, NAMEART_TEXT_NOOP("LoadFailure", "网络发生了变化")},
    {-100, NAMEART_TEXT_NOOP("LoadFailure", "连接被关闭")},
    {-101, NAMEART_TEXT_NOOP("LoadFailure", "连接被重置")},
    {-102, NAMEART_TEXT_NOOP("LoadFailure", "连接被拒绝")},
    {-104, NAMEART_TEXT_NOOP("LoadFailure", "无法建立连接")},
    {-105, NAMEART_TEXT_NOOP("LoadFailure", "无法解析域名")},
    {-106, NAMEART_TEXT_NOOP("LoadFailure", "网络已断开")},
    {-109, NAMEART_TEXT_NOOP("LoadFailure", "地址不可达")},
    {-118, NAMEART_TEXT_NOOP("LoadFailure", "连接超时")},
    {-137, NAMEART_TEXT_NOOP("LoadFailure", "无法解析域名")},
    {-324, NAMEART_TEXT_NOOP("LoadFailure", "服务器未作应答就关闭了连接")},
}};

} // namespace

bool isAbortedLoad(const LoadFailure& failure)
{
    // The kind check keeps an HTTP status from being read as an engine code.
    return failure.kind != LoadFailure::Kind::HttpStatus && failure.code == kAborted;
}

std::string loadFailureReason(const LoadFailure& failure)
{
    const std::string code = std::to_string(failure.code);
    // For example, an empty engineText with code -999 gives the detail "-999".
    const std::string detail = failure.engineText.empty() ? code : failure.engineText;
    switch (failure.kind) {
    case LoadFailure::Kind::HttpStatus:
        return withArguments(uiText("LoadFailure", "服务器返回 HTTP %1"), {code});
    case LoadFailure::Kind::Certificate:
        return withArguments(uiText("LoadFailure", "网站的证书有误（%1）"), {detail});
    case LoadFailure::Kind::Network:
        for (const auto& [known, reason] : kNetworkReasons)
            if (known == failure.code)
                return uiText("LoadFailure", reason);
        return withArguments(uiText("LoadFailure", "网络错误（%1）"), {detail});
    case LoadFailure::Kind::Other:
        // Other falls through to the generic pattern below.
        break;
    }
    return withArguments(uiText("LoadFailure", "加载失败（%1）"), {detail});
}
