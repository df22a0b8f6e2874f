#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One long option of a command line. An option with a value name takes a value, given as the
// next argument or after "=" (--name=鹭岚); one without is a switch.
struct CommandLineOption
{
    std::string name;      // with its dashes: "--mode"
    std::string valueName; // "MODE"; empty for a switch
    std::string help;      // one line for the help text
    // Takes the value (empty for a switch); false when the value is refused.
    std::function<bool(const std::string& value)> take;
};

// Takes an argument that is not an option; returns the reason it is refused, or nothing.
using OperandTaker = std::function<std::optional<std::string>(const std::string& operand)>;

// Hands every argument to its option or to takeOperand. "--" ends the options; "-" and
// anything not starting with "-" is an operand. Returns the reason of the first argument
// refused, or nothing when all were taken.
std::optional<std::string> parseOptions(const std::vector<std::string>& args,
                                        const std::vector<CommandLineOption>& options,
                                        const OperandTaker& takeOperand);

// "[--mode MODE] [--auto]": the options as the usage line shows them.
std::string optionsSynopsis(const std::vector<CommandLineOption>& options);

// "usage: nameart [--mode MODE] ...": the usage line of a program.
std::string usageLine(const std::string& program, const std::string& synopsis);

// One line per option, its help text in a column of its own just right of the widest option.
std::string optionsHelp(const std::vector<CommandLineOption>& options);
// The same with the help texts beginning at that column: an option that reaches it has its
// help on the next line. A help text's own line breaks begin at the column too.
std::string optionsHelp(const std::vector<CommandLineOption>& options, std::size_t column);
