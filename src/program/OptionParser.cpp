#include "program/OptionParser.h"

#include <algorithm>

namespace {

const CommandLineOption* findOption(const std::vector<CommandLineOption>& options,
                                    const std::string& name)
{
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
        if (optionsEnded || arg == "-" || !arg.starts_with("-")) {
            if (std::optional<std::string> refused = takeOperand(arg))
                return refused;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const CommandLineOption* option = findOption(options, name);
        if (option == nullptr)
            return "unknown option " + name;
        std::string value;
        if (option->valueName.empty()) {
            if (equals != std::string::npos)
                return name + " takes no value";
        } else if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (k + 1 < args.size()) {
            value = args[++k];
        } else {
            return name + " needs a value";
        }
        if (!option->take(value))
            return "bad value for " + name + ": " + value;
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

std::string optionsHelp(const std::vector<CommandLineOption>& options)
{
    std::size_t column = 0;
    for (const CommandLineOption& option : options)
        column = std::max(column, withValueName(option).size());
    std::string help;
    for (const CommandLineOption& option : options) {
        const std::string left = withValueName(option);
        help += "  " + left + std::string(column - left.size() + 2, ' ') + option.help + "\n";
    }
    return help;
}
