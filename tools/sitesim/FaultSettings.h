#pragma once

#include "Options.h"

#include <map>
#include <set>
#include <string>

namespace sitesim {

// The ways the site misbehaves on purpose, for tests.
struct FaultSettings
{
    int delayMs = 0;    // every answer waits this long
    int loginFails = 0; // this many correct logins are refused first
    bool frames = false;
    std::map<std::string, int> failPaths; // GET answered with this status
    std::set<std::string> stallPaths;     // never answered while the server runs
    std::set<std::string> dropPaths;      // connection closed without an answer
    bool noPayload = false;               // friend list without the friends' script
};

inline FaultSettings faultSettings(const Options& options)
{
    return {options.delayMs,    options.loginFails, options.frames,   options.failPaths,
            options.stallPaths, options.dropPaths,  options.noPayload};
}

} // namespace sitesim
