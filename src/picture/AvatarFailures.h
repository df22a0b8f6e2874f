#pragma once

#include <string>
#include <vector>

// Why an avatar could not be had, so that a picture can say it.
enum class AvatarProblem
{
    Undecodable,  // fetched, but its picture cannot be decoded; detail: its type ("svg")
    HttpStatus,   // the site answered with an error; detail: the status ("404")
    TimedOut,     // no whole answer before the time limit
    Refused,      // the connection was refused
    HostNotFound, // the host's name does not resolve; detail: the host
    NotHttp,      // the address is not http(s)
    TooLarge,     // larger than an avatar may be; detail: the largest size ("8 MiB")
    Network,      // any other network error; detail: what the network layer says
};

struct AvatarFailure
{
    AvatarProblem problem;
    std::string detail;
    // The package that decodes an Undecodable avatar's type, when this system lacks it.
    std::string package;
    bool operator==(const AvatarFailure&) const = default;
};

struct AvatarFailureGroup
{
    AvatarFailure failure;
    int count = 0;
};

// Alike failures counted together, the most frequent first; equal counts in the order they
// first occur.
std::vector<AvatarFailureGroup> groupAvatarFailures(const std::vector<AvatarFailure>& failures);

// "HTTP 404: 2, time-out: 1", for the command line.
std::string describeAvatarFailures(const std::vector<AvatarFailureGroup>& groups);
// "HTTP 404 ×2，超时 ×1", for the window.
std::string describeAvatarFailuresZh(const std::vector<AvatarFailureGroup>& groups);
