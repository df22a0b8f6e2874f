#pragma once

#include <string>
#include <string_view>

// Why a page load failed, as the engine reports it, and how the task says it to the user.
struct LoadFailure
{
    enum class Kind
    {
        Network,     // the engine's network error codes (connection, name resolution, time-out)
        Certificate, // the site's certificate was refused
        HttpStatus,  // the server answered with a status of 400 or above
        Other
    };

    Kind kind = Kind::Other;
    int code = 0;           // the engine's error code, or the HTTP status
    std::string engineText; // the engine's own wording, in English
};

// Loads the user did not lose anything by: a load stopped because another one replaced it.
bool isAbortedLoad(const LoadFailure& failure);

// The reason in a few Chinese words, e.g. "连接被拒绝" or "服务器返回 HTTP 500".
std::string loadFailureReason(const LoadFailure& failure);
