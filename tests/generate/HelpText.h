#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// One option of a program's --help: "--mode MODE" and what the help says of it.
struct DescribedOption
{
    std::string option;
    std::string description;
};

// The options of a help text: an option's line begins with "  -", its description at the
// column of the first line that has one beside its option, or on the lines below it, which
// begin with blanks.
inline std::vector<DescribedOption> describedOptions(const std::string& help)
{
    std::vector<DescribedOption> options;
    std::size_t column = std::string::npos;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("  -")) {
            if (column == std::string::npos && line.find("  ", 2) != std::string::npos)
                column = line.find_first_not_of(' ', line.find("  ", 2));
            const bool beside = column < line.size() && line[column - 1] == ' ';
            std::string option = line.substr(2, beside ? column - 2 : std::string::npos);
            option.erase(option.find_last_not_of(' ') + 1);
            options.push_back({option, beside ? line.substr(column) : ""});
        } else if (line.starts_with("    ") && !options.empty()) {
            options.back().description += line;
        } else {
            options.push_back({}); // the options' list has ended
        }
    }
    std::erase_if(options, [](const DescribedOption& o) { return o.option.empty(); });
    return options;
}

// Whether a UTF-8 text holds a character of the CJK block (U+4E00..U+9FFF).
inline bool hasChinese(const std::string& text)
{
    for (std::size_t at = 0; at + 2 < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xF0) == 0xE0 &&
            static_cast<unsigned char>(text[at]) >= 0xE4 &&
            static_cast<unsigned char>(text[at]) <= 0xE9)
            return true;
    return false;
}

// Every option of the English help is described in the help given, and in its language:
// each Chinese description holds Chinese, no English one does (but the name drawn by default,
// which is data, not language).
inline void expectEveryOptionDescribedIn(const std::string& help, const std::string& english,
                                         bool chinese)
{
    const std::vector<DescribedOption> options = describedOptions(help);
    const std::vector<DescribedOption> reference = describedOptions(english);
    ASSERT_EQ(options.size(), reference.size()) << help;
    for (std::size_t k = 0; k < options.size(); ++k) {
        EXPECT_EQ(options[k].option, reference[k].option);
        std::string description = options[k].description;
        if (!chinese)
            for (std::size_t at; (at = description.find("鹭岚")) != std::string::npos;)
                description.erase(at, std::string("鹭岚").size());
        EXPECT_EQ(hasChinese(description), chinese)
            << options[k].option << ":" << options[k].description;
    }
}
