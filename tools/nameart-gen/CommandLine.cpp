#include "CommandLine.h"

#include "generate/MainHost.h"
#include "program/OptionParser.h"

#include <functional>

const char* const kUsage =
    "usage: nameart-gen [--mode art|table] [--name TEXT] [--width W] [--height H] "
    "[--blank-rows N] [--every-friend] [--per-row N] [--profile NAME|FILE] [--site URL] "
    "[--font FILE] "
    "[--fallback-font FILE] [--glyph-size 16|24|32] [--glyph-font FILE] [--out FILE] [PAYLOAD]";

std::string helpText()
{
    std::string help =
        R"(Writes the page the name-art tool puts into temp.html, from a friend-list payload (the
inner HTML of the friend-list page's last element, UTF-8) read from PAYLOAD or, without
it or when it is -, from standard input. The page is GBK with CR LF line ends.

  --mode art|table  art: the name drawn with friends' avatars (default);
                    table: all friends' avatars, --per-row to a row
  --name TEXT       the characters drawn in art mode (default 鹭岚)
  --width W         cell and avatar width, written as given (default 30)
  --height H        cell and avatar height, written as given (default 30)
  --blank-rows N    blank rows after each character, the number N begins with (default 4)
  --every-friend    art mode: friends follow each other on the drawn dots only, so none
                    repeats before every friend has appeared (default: every cell, drawn
                    or clear, moves on to the next friend)
  --per-row N       avatars to a table row, the number N begins with; 0 never ends a row
                    (default 10)
  --profile NAME|FILE
                    the site the page is made for, as nameart makes it there: its
                    profile links and its page markup (the original tables, or tables
                    fitted to a blog theme and a phone's width). NAME is a profile of
                    nameart --list-profiles; a value holding a / or ending in .json is a
                    profile file. Without it: the built-in site's links and markup
  --site URL        the site's address: the profile links point to its host[:port]
                    (default the profile's, else http://@HOST@)
  --font FILE       the HZK16 font for art mode (default: HZK16 beside the program,
                    else in the installed share/nameart)
  --fallback-font FILE
                    the font that draws the characters HZK16 cannot (traditional
                    characters, hangul, Thai, accented letters ...): 32 bytes for every
                    code point U+0000..U+FFFF (default: UNIFONT16 found as HZK16 is);
                    without it those characters are blank
  --glyph-size 16|24|32
                    dots a side of each drawn character (default 16: the HZK16 and
                    fallback fonts); 24 and 32 are drawn from an outline font, which
                    holds more friends and keeps dense characters' strokes. Blank
                    rows grow with the size (the count given is for 16)
  --glyph-font FILE an outline font (TrueType, OpenType, the first face of a
                    collection) for 24 and 32 (default: the machine's fonts for the
                    name's characters, found through fontconfig)
  --out FILE        where the page goes (default standard output); written whole or
                    not at all
  --help            this text
  --version         the program's name and version

Standard error names the characters no outline font draws at 24 and 32 (they are blank)
and, with --every-friend,
how many friends the art shows out of how many were read when some are left out, with the
glyph size that would hold them all.

Exit status: 0 page written; 1 a file could not be read or written, the font is missing,
or the payload is under 20 characters (nothing is written then); 2 bad arguments, or a
--profile that names no profile or whose file cannot be read.
)";
    return help.replace(help.find("@HOST@"), 6, kDefaultMainHost);
}

namespace {

using Setter = std::function<bool(CommandLine&, const std::string&)>;

bool setMode(CommandLine& line, const std::string& value)
{
    if (value == "art")
        line.settings.mode = PageMode::NameArt;
    else if (value == "table")
        line.settings.mode = PageMode::FriendTable;
    else
        return false;
    return true;
}

bool setSite(CommandLine& line, const std::string& value)
{
    const std::optional<std::string> host = mainHostOfSite(value);
    if (host) {
        line.settings.mainHost = *host;
        line.site = value;
    }
    return host.has_value();
}

Setter text(std::string GenerationSettings::*field)
{
    return [field](CommandLine& line, const std::string& value) {
        line.settings.*field = value;
        return true;
    };
}

Setter path(std::optional<std::string> CommandLine::*field)
{
    return [field](CommandLine& line, const std::string& value) {
        line.*field = value;
        return !value.empty();
    };
}

Setter flag(bool CommandLine::*field)
{
    return [field](CommandLine& line, const std::string&) {
        line.*field = true;
        return true;
    };
}

bool setGlyphSize(CommandLine& line, const std::string& value)
{
    const std::optional<int> size = parseGlyphSize(value);
    if (size)
        line.settings.glyphSize = *size;
    return size.has_value();
}

bool setGlyphFont(CommandLine& line, const std::string& value)
{
    line.settings.glyphFontPath = value;
    return !value.empty();
}

bool everyFriend(CommandLine& line, const std::string&)
{
    line.settings.everyFriend = true;
    return true;
}

// The options with their value names; the help text above documents them.
std::vector<CommandLineOption> options(CommandLine& line)
{
    const auto on = [&line](Setter setter) {
        return [&line, setter](const std::string& value) { return setter(line, value); };
    };
    return {
        {"--mode", "MODE", {}, on(setMode)},
        {"--name", "TEXT", {}, on(text(&GenerationSettings::name))},
        {"--width", "W", {}, on(text(&GenerationSettings::width))},
        {"--height", "H", {}, on(text(&GenerationSettings::height))},
        {"--blank-rows", "N", {}, on(text(&GenerationSettings::blankRows))},
        {"--per-row", "N", {}, on(text(&GenerationSettings::perRow))},
        {"--profile", "NAME|FILE", {}, on(path(&CommandLine::profile))},
        {"--site", "URL", {}, on(setSite)},
        {"--font", "FILE", {}, on(path(&CommandLine::fontPath))},
        {"--fallback-font", "FILE", {}, on(path(&CommandLine::fallbackFontPath))},
        {"--every-friend", "", {}, on(everyFriend)},
        {"--glyph-size", "16|24|32", {}, on(setGlyphSize)},
        {"--glyph-font", "FILE", {}, on(setGlyphFont)},
        {"--out", "FILE", {}, on(path(&CommandLine::outPath))},
        {"--help", "", {}, on(flag(&CommandLine::help))},
        {"--version", "", {}, on(flag(&CommandLine::version))},
    };
}

std::optional<std::string> takePayload(CommandLine& line, const std::string& arg)
{
    if (line.payloadPath)
        return "more than one PAYLOAD: " + arg;
    line.payloadPath = arg != "-" ? arg : std::string();
    return std::nullopt;
}

} // namespace

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            CommandLineError& error)
{
    CommandLine line;
    const std::optional<std::string> refused = parseOptions(
        args, options(line), [&line](const std::string& arg) { return takePayload(line, arg); });
    if (refused) {
        error.reason = *refused;
        return std::nullopt;
    }
    if (line.payloadPath && line.payloadPath->empty())
        line.payloadPath.reset();
    return line;
}
