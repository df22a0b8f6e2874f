#pragma once

#include "generate/GenerationSettings.h"

#include <optional>
#include <string>
#include <vector>

// What nameart-gen was asked to do.
struct CommandLine
{
    GenerationSettings settings;
    std::optional<std::string> fontPath;         // --font; the HZK16 beside the program without it
    std::optional<std::string> fallbackFontPath; // --fallback-font; else the UNIFONT16 beside it
    std::optional<std::string> payloadPath;      // PAYLOAD; standard input without it, or with "-"
    std::optional<std::string> outPath;          // --out; standard output without it
    std::optional<std::string> profile;          // --profile: a profile's id or file
    std::optional<std::string> site;             // --site, as given
    bool help = false;
    bool version = false;
};

struct CommandLineError
{
    std::string reason;
};

// Reads the arguments after the program name. The options take their value as the next
// argument or after "=" (--name=鹭岚), but for --help and --every-friend, which take none;
// "--" ends the options.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            CommandLineError& error);

// The usage line, and the help text that documents every option, in the locale's language.
std::string usageText();
std::string helpText();
