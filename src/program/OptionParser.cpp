/*
 * Parses long options against a table of CommandLineOption and builds the usage and help texts
 * from that same table, so the two always agree. parseOptions walks the arguments once, left to
 * right. It hands each value to its option's take and each operand to the caller's taker, and
 * stops at the first refusal with a translated reason.
 */
#include "program/OptionParser.h"

#include "base/UiText.h"

#include <algorithm>

namespace {

const CommandLineOption* findOption(const std::vector<CommandLineOption>& options,
                                    const std::string& name)
{
    // The first entry with the exact name wins; prefixes are not accepted, so "--mo" is unknown.
    const auto found = std::find_if(options.begin(), options.end(),
                                    [&](const CommandLineOption& o) { return o.name == name; });
    return found == options.end() ? nullptr : &*found;
}

std::string withValueName(const CommandLineOption& option)
{
    return option.valueName.empty() ? option.name : option.name + " " + option.valueName;
}

} // namespace

std::optional<std::string> parseOptions(const std::vector<std::string>& args,
                                        const std::vector<CommandLineOption>& options,
                                        const OperandTaker& takeOperand)
{
    bool optionsEnded = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        // After "--" every argument, even "-x", is an operand; a lone "-" is always one.
        if (optionsEnded || arg == "-" || !arg.starts_with("-")) {
            if (std::optional<std::string> refused = takeOperand(arg))
                return refused;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // The name is the text before the first "=": "--mode=a=b" names "--mode" with the value
        // "a=b".
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const CommandLineOption* option = findOption(options, name);
        if (option == nullptr)
            return withArguments(commandLineText("OptionParser", "unknown option %1"), {name});
        std::string value;
        if (option->valueName.empty()) {
            if (equals != std::string::npos)
                return withArguments(commandLineText("OptionParser", "%1 takes no value"), {name});
        } else if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (k + 1 < args.size()) {
            // The next argument is taken even when it starts with "-": "--mode --auto" gives the
            // mode "--auto". "--mode=" gives an empty value.
            value = args[++k];
        } else {
            return withArguments(commandLineText("OptionParser", "%1 needs a value"), {name});
        }
        // A switch's take gets the empty string.
        if (!option->take(value))
            return withArguments(commandLineText("OptionParser", "bad value for %1: %2"),
                                 {name, value});
    }
    return std::nullopt;
}

std::string optionsSynopsis(const std::vector<CommandLineOption>& options)
{
    std::string synopsis;
    for (const CommandLineOption& option : options)
        synopsis += (synopsis.empty() ? "[" : " [") + withValueName(option) + "]";
    return synopsis;
}

std::string usageLine(const std::string& program, const std::string& synopsis)
{
    return withArguments(commandLineText("OptionParser", "usage: %1 %2"), {program, synopsis});
}

std::string optionsHelp(const std::vector<CommandLineOption>& options)
{
    std::size_t widest = 0;
    for (const CommandLineOption& option : options)
        widest = std::max(widest, withValueName(option).size());
    // Four spaces past the widest option: with "--mode MODE" widest (11), the column is 15, and "
    // --mode MODE" (13) is padded by 2, so here every help text starts on its option's line.
    return optionsHelp(options, widest + 4);
}

std::string optionsHelp(const std::vector<CommandLineOption>& options, std::size_t column)
{
    const std::string indent(column, ' ');
    std::string help;
    for (const CommandLineOption& option : options) {
        const std::string left = "  " + withValueName(option);
        // An option whose indented text reaches the column gets its help text on the next line,
        // indented to the column.
        help += left.size() < column ? left + std::string(column - left.size(), ' ')
                                     : left + "\n" + indent;
        for (const char c : option.help)
            help += c == '\n' ? "\n" + indent : std::string(1, c);
        help += "\n";
    }
    return help;
}
