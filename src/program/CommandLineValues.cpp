/*
 * Copies the values given on the command line into the form the window takes, each as a QString.
 * An option the user did not give stays empty, so the window keeps its own value for it.
 */
#include "program/CommandLineValues.h"

#include "program/CommandLine.h"
#include "sites/SiteProfileFile.h"

namespace {

// Absent stays absent; an empty text given, such as --name "", becomes an empty QString.
std::optional<QString> text(const std::optional<std::string>& value)
{
    if (!value)
        return std::nullopt;
    return QString::fromStdString(*value);
}

} // namespace

ValuesForThisRun valuesForThisRun(const ProgramArguments& arguments)
{
    ValuesForThisRun values;
    values.email = text(arguments.email);
    values.password = text(arguments.password);
    values.name = text(arguments.name);
    if (arguments.profile)
        values.profileId = QString::fromStdString(profileIdOf(*arguments.profile));
    values.site = text(arguments.site);
    values.friends = text(arguments.friends);
    values.width = text(arguments.width);
    values.height = text(arguments.height);
    values.blankRows = text(arguments.blankRows);
    values.perRow = text(arguments.perRow);
    values.everyFriend = arguments.everyFriend;
    // For arguments that passed parseProgramArguments, oneOf allows only 16, 24 or 32, so
    // std::stoi gets a plain number.
    if (arguments.glyphSize)
        values.glyphSize = std::stoi(*arguments.glyphSize);
    values.glyphFontPath = text(arguments.glyphFont);
    // Only a given --mode sets friendTable: table makes it true, art makes it false.
    if (arguments.mode)
        values.friendTable = *arguments.mode == "table";
    return values;
}
