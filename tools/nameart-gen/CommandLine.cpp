#include "CommandLine.h"

#include "base/UiText.h"
#include "generate/MainHost.h"
#include "program/OptionParser.h"

#include <functional>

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

// The options in the order the usage line and the help show them.
std::vector<CommandLineOption> options(CommandLine& line)
{
    const auto on = [&line](Setter setter) {
        return [&line, setter](const std::string& value) { return setter(line, value); };
    };
    return {
        {"--mode", "art|table",
         commandLineText("nameart-gen", "art: the name drawn with friends' avatars (default);\n"
                                        "table: all friends' avatars, --per-row to a row"),
         on(setMode)},
        {"--name", "TEXT",
         commandLineText("nameart-gen", "the characters drawn in art mode (default 鹭岚)"),
         on(text(&GenerationSettings::name))},
        {"--width", "W",
         commandLineText("nameart-gen", "cell and avatar width, written as given (default 30)"),
         on(text(&GenerationSettings::width))},
        {"--height", "H",
         commandLineText("nameart-gen", "cell and avatar height, written as given (default 30)"),
         on(text(&GenerationSettings::height))},
        {"--blank-rows", "N",
         commandLineText("nameart-gen",
                         "blank rows after each character, the number N begins with (default 4)"),
         on(text(&GenerationSettings::blankRows))},
        {"--every-friend", "",
         commandLineText("nameart-gen",
                         "art mode: friends follow each other on the drawn dots only, so none\n"
                         "repeats before every friend has appeared (default: every cell, drawn\n"
                         "or clear, moves on to the next friend)"),
         on(everyFriend)},
        {"--per-row", "N",
         commandLineText("nameart-gen",
                         "avatars to a table row, the number N begins with; 0 never ends a row\n"
                         "(default 10)"),
         on(text(&GenerationSettings::perRow))},
        {"--profile", "NAME|FILE",
         commandLineText("nameart-gen",
                         "the site the page is made for, as nameart makes it there: its\n"
                         "profile links and its page markup (the original tables, or tables\n"
                         "fitted to a blog theme and a phone's width). NAME is a profile of\n"
                         "nameart --list-profiles; a value holding a / or ending in .json is a\n"
                         "profile file. Without it: the built-in site's links and markup"),
         on(path(&CommandLine::profile))},
        {"--site", "URL",
         withArguments(
             commandLineText("nameart-gen",
                             "the site's address: the profile links point to its host[:port]\n"
                             "(default the profile's, else http://%1)"),
             {kDefaultMainHost}),
         on(setSite)},
        {"--font", "FILE",
         commandLineText("nameart-gen",
                         "the HZK16 font for art mode (default: HZK16 beside the program,\n"
                         "else in the installed share/nameart)"),
         on(path(&CommandLine::fontPath))},
        {"--fallback-font", "FILE",
         commandLineText("nameart-gen",
                         "the font that draws the characters HZK16 cannot (traditional\n"
                         "characters, hangul, Thai, accented letters ...): 32 bytes for every\n"
                         "code point U+0000..U+FFFF (default: UNIFONT16 found as HZK16 is);\n"
                         "without it those characters are blank"),
         on(path(&CommandLine::fallbackFontPath))},
        {"--glyph-size", "16|24|32",
         commandLineText("nameart-gen",
                         "dots a side of each drawn character (default 16: the HZK16 and\n"
                         "fallback fonts); 24 and 32 are drawn from an outline font, which\n"
                         "holds more friends and keeps dense characters' strokes. Blank\n"
                         "rows grow with the size (the count given is for 16)"),
         on(setGlyphSize)},
        {"--glyph-font", "FILE",
         commandLineText("nameart-gen",
                         "an outline font (TrueType, OpenType, the first face of a\n"
                         "collection) for 24 and 32 (default: the machine's fonts for the\n"
                         "name's characters, found through fontconfig)"),
         on(setGlyphFont)},
        {"--out", "FILE",
         commandLineText("nameart-gen",
                         "where the page goes (default standard output); written whole or\n"
                         "not at all"),
         on(path(&CommandLine::outPath))},
        {"--help", "", commandLineText("nameart-gen", "this text"), on(flag(&CommandLine::help))},
        {"--version", "", commandLineText("nameart-gen", "the program's name and version"),
         on(flag(&CommandLine::version))},
    };
}

// The help's column: an option that reaches it has its text on the next line.
constexpr std::size_t kHelpColumn = 20;

std::optional<std::string> takePayload(CommandLine& line, const std::string& arg)
{
    if (line.payloadPath)
        return withArguments(commandLineText("nameart-gen", "more than one PAYLOAD: %1"), {arg});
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

std::string usageText()
{
    CommandLine unused;
    std::vector<CommandLineOption> shown = options(unused);
    shown.resize(shown.size() - 2); // --help and --version answer alone
    return usageLine("nameart-gen", optionsSynopsis(shown) + " [PAYLOAD]");
}

std::string helpText()
{
    CommandLine unused;
    return commandLineText(
               "nameart-gen",
               "Writes the page the name-art tool puts into temp.html, from a friend-list payload "
               "(the\ninner HTML of the friend-list page's last element, UTF-8) read from PAYLOAD "
               "or, without\nit or when it is -, from standard input. The page is GBK with CR LF "
               "line ends.") +
           "\n\n" + optionsHelp(options(unused), kHelpColumn) + "\n" +
           commandLineText(
               "nameart-gen",
               "Standard error names the characters no outline font draws at 24 and 32 (they are "
               "blank)\nand, with --every-friend,\nhow many friends the art shows out of how many "
               "were read when some are left out, with the\nglyph size that would hold them "
               "all.\n\nExit status: 0 page written; 1 a file could not be read or written, the "
               "font is missing,\nor the payload is under 20 characters (nothing is written "
               "then); 2 bad arguments, or a\n--profile that names no profile or whose file "
               "cannot be read.") +
           "\n";
}
