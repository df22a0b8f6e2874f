// nameart-gen: the page the window writes into temp.html, written without a window from a
// friend-list payload. See kHelp for the options.
#include "CommandLine.h"
#include "base/UiText.h"
#include "program/Translation.h"
#include "friends/FriendExtraction.h"
#include "generate/PageFile.h"
#include "generate/PageGenerator.h"
#include "generate/ProgramFiles.h"
#include "program/ProgramVersion.h"
#include "sites/ProfileLinks.h"
#include "sites/SiteProfileCatalog.h"

#include <QFile>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

constexpr int kWritten = 0;
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

int fail(const std::string& message)
{
    std::cerr << "nameart-gen: " << message << "\n";
    return kFailed;
}

std::optional<std::string> readAll(std::istream& in)
{
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return bytes.str();
}

std::optional<std::string> readPayload(const std::optional<std::string>& path)
{
    if (!path)
        return readAll(std::cin);
    std::ifstream file(*path, std::ios::binary);
    if (!file || std::filesystem::is_directory(*path))
        return std::nullopt;
    return readAll(file);
}

// A payload saved by an editor may start with a byte-order mark; the page never does.
std::string withoutByteOrderMark(std::string payload)
{
    if (payload.starts_with("\xEF\xBB\xBF"))
        payload.erase(0, 3);
    return payload;
}

DataFile dataFileOfProgram(const char* fileName)
{
    return findDataFile(runningProgramFolder(), fileName);
}

bool writePage(const std::optional<std::string>& outPath, const std::string& bytes,
               std::string& error)
{
    if (outPath)
        return writePageFile(*outPath, bytes, &error);
    std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::cout.flush();
    if (!std::cout)
        error = commandLineText("nameart-gen", "cannot write to standard output");
    return static_cast<bool>(std::cout);
}

// The user's own profiles, where nameart looks for them: nameart/sites in the configuration
// folder.
std::string userSitesFolder()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config == '/')
        return std::string(config) + "/nameart/sites";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::string(home) + "/.config/nameart/sites";
    return {};
}

// The site of --profile, at the --site address when one is given; nothing without --profile.
// A profile that cannot be had is refused with its one-line reason.
std::optional<SiteProfile> chosenSite(const CommandLine& line, std::string& error)
{
    if (!line.profile)
        return std::nullopt;
    const SiteProfileCatalog catalog =
        findSiteProfiles(siteProfileFolders(runningProgramFolder(), userSitesFolder()));
    std::optional<SiteProfile> site = chooseSiteProfile(catalog, *line.profile, error);
    if (site && line.site)
        site = withBase(std::move(*site), *line.site);
    return site;
}

// The page as nameart writes it on that site: the friends linked as its profile says.
GenerationResult generate(const std::string& payload, const GenerationSettings& settings,
                          const std::optional<SiteProfile>& site)
{
    if (!site || !payloadLongEnough(payload))
        return generatePage(payload, settings);
    std::vector<RecognisedRecord> records = extractRecords(payload);
    linkToProfiles(records, *site);
    return generatePageFromRecords(records, settings);
}

// What the page leaves out, on standard error: characters the outline fonts do not draw (at
// 16 dots the fonts are the program's own, and a character they lack has always been blank
// without a word), and friends the name has no dots for when each is to appear once.
void reportLosses(const GenerationResult& result, const GenerationSettings& settings)
{
    if (!result.undrawn.empty() && settings.glyphSize != kDefaultGlyphSize)
        std::cerr << "nameart-gen: "
                  << withArguments(commandLineText("nameart-gen", "no font draws %1: drawn blank"),
                                   {result.undrawn})
                  << "\n";
    if (!settings.everyFriend || result.friendsShown >= result.friendsRead)
        return;
    const std::string shown = std::to_string(result.friendsShown);
    const std::string read = std::to_string(result.friendsRead);
    std::cerr << "nameart-gen: "
              << (result.sizeHoldingAll
                      ? withArguments(commandLineText("nameart-gen",
                                                      "the art shows %1 of %2 friends; "
                                                      "--glyph-size %3 holds them all"),
                                      {shown, read, std::to_string(result.sizeHoldingAll)})
                      : withArguments(commandLineText("nameart-gen",
                                                      "the art shows %1 of %2 friends; no glyph "
                                                      "size holds them all"),
                                      {shown, read}))
              << "\n";
}

int run(CommandLine& line, const std::optional<SiteProfile>& site)
{
    if (site) {
        line.settings.mainHost = site->host();
        line.settings.markup = site->pageMarkup;
    }
    const std::optional<std::string> payload = readPayload(line.payloadPath);
    if (!payload)
        return fail(
            line.payloadPath
                ? withArguments(commandLineText("nameart-gen", "cannot read the payload %1"),
                                {*line.payloadPath})
                : commandLineText("nameart-gen", "cannot read the payload from standard input"));
    const DataFile font = dataFileOfProgram(kFontFileName);
    line.settings.fontPath = line.fontPath.value_or(font.path);
    line.settings.fallbackFontPath =
        line.fallbackFontPath.value_or(dataFileOfProgram(kFallbackFontFileName).path);
    const GenerationResult result = generate(withoutByteOrderMark(*payload), line.settings, site);
    if (result.status == GenerationResult::Status::FontMissing && !line.fontPath && !font.found)
        return fail(result.message +
                    withArguments(commandLineText("nameart-gen", " (looked for in %1)"),
                                  {placesSeen(font)}));
    if (result.status != GenerationResult::Status::Written)
        return fail(result.message);
    std::string error;
    if (!writePage(line.outPath, result.pageBytes, error))
        return fail(error);
    if (line.settings.mode == PageMode::NameArt)
        reportLosses(result, line.settings);
    return kWritten;
}

} // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    // The help and the messages in the locale's language; English where it asks for none.
    if (const std::optional<UiLanguage> language = localeLanguageOfEnvironment())
        loadTranslation(*language, QFile::decodeName(runningProgramFolder().c_str()));
    CommandLineError error;
    std::optional<CommandLine> line =
        parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::cerr << "nameart-gen: " << error.reason << "\n" << usageText() << "\n";
        return kBadArguments;
    }
    if (line->help) {
        std::cout << usageText() << "\n\n" << helpText();
        return kWritten;
    }
    if (line->version) {
        std::cout << "nameart-gen " << kProgramVersion << "\n" << kLicenceNotice;
        return kWritten;
    }
    std::string profileError;
    const std::optional<SiteProfile> site = chosenSite(*line, profileError);
    if (line->profile && !site) {
        std::cerr << "nameart-gen: " << profileError << "\n";
        return kBadArguments;
    }
    return run(*line, site);
}
