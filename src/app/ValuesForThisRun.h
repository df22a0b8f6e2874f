#pragma once

#include <QString>
#include <optional>

// Values given for one run (on the command line): the window shows them in its controls, and
// its kept settings keep what they had. What is not given leaves the control as it is.
struct ValuesForThisRun
{
    std::optional<QString> email;
    std::optional<QString> password;
    std::optional<QString> name; // an empty name leaves the box as it is
    // The site's profile by its id, at its own address unless site gives one.
    std::optional<QString> profileId;
    std::optional<QString> site;
    // "members", "commenters" or "all"; chosen after the profile, which brings its own default.
    std::optional<QString> friends;
    // The settings boxes' texts, as typed.
    std::optional<QString> width;
    std::optional<QString> height;
    std::optional<QString> blankRows;
    std::optional<QString> perRow;
    bool everyFriend = false; // given: each friend once; not given: the box as it is
    std::optional<int> glyphSize;
    std::optional<QString> glyphFontPath; // for this run only, and never kept
    std::optional<bool> friendTable;      // the mode: the friend table, or else name art
};
