// libFuzzer target over the core: one input is the settings a page is written with followed
// by a friend-list payload. Each run reads the payload's friends, reads it as a WordPress
// site's answers (members, comments, the friend list made of them), decodes the payload as a
// name and writes the page in the chosen mode; a crash, a sanitizer report or a broken
// promise of the core below ends the run.
#include "FuzzCheck.h"
#include "WordPressChecks.h"
#include "friends/FriendExtraction.h"
#include "friends/GetUserName.h"
#include "generate/PageGenerator.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

// Font files a run chooses from: one with every slot, one that ends a little way in, and a
// path where no file is.
struct Fonts
{
    std::filesystem::path folder;
    std::string whole, cut, missing;
};

void writeFont(const std::string& path, std::size_t size)
{
    std::string bytes(size, '\0');
    std::uint32_t state = 2463534242u; // any fixed pattern of lit and dark dots will do
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state);
    }
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

const Fonts& fonts()
{
    static const Fonts made = [] {
        Fonts f;
        std::string folder = (std::filesystem::temp_directory_path() / "nameart-fuzz-XXXXXX");
        if (!mkdtemp(folder.data()))
            std::abort();
        f.folder = folder;
        f.whole = folder + "/HZK16";
        f.cut = folder + "/HZK16-cut";
        f.missing = folder + "/no-such-font";
        writeFont(f.whole, 94 * 94 * 32);
        writeFont(f.cut, 3000 * 32 + 7);
        std::atexit([] { std::filesystem::remove_all(fonts().folder); });
        return f;
    }();
    return made;
}

GenerationSettings settingsFrom(FuzzedDataProvider& input)
{
    GenerationSettings settings;
    settings.mode = input.ConsumeBool() ? PageMode::FriendTable : PageMode::NameArt;
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
        settings.fontPath = fonts().whole;
        break;
    case 1:
        settings.fontPath = fonts().cut;
        break;
    default:
        settings.fontPath = fonts().missing;
    }
    // Short names and at most 999 blank rows keep a run well under a second with the
    // sanitizers on: 10000 rows after each of 40 characters is a 15 MB page, which the tests
    // of the writers cover, and which would leave the fuzzer a few runs a second.
    settings.name = input.ConsumeRandomLengthString(24);
    settings.width = input.ConsumeRandomLengthString(12);
    settings.height = input.ConsumeRandomLengthString(12);
    settings.blankRows = input.ConsumeRandomLengthString(3);
    settings.perRow = input.ConsumeRandomLengthString(12);
    settings.mainHost = input.ConsumeRandomLengthString(24);
    return settings;
}

void checkNames(const std::string& payload)
{
    const std::string name = GetUserName(payload);
    require(!isUtf8(payload) || isUtf8(name), "a UTF-8 name decodes to UTF-8");
    for (const RecognisedRecord& found : extractRecords(payload)) {
        require(found.complete || found.record == FriendRecord{}, "an incomplete piece is empty");
        require(!isUtf8(payload) || isUtf8(found.record.name), "names stay UTF-8");
    }
}

void checkPage(const std::string& payload, const GenerationSettings& settings)
{
    const GenerationResult result = generatePage(payload, settings);
    if (!payloadLongEnough(payload)) {
        require(result.status == GenerationResult::Status::PayloadTooShort, "short payloads");
        return;
    }
    const std::vector<RecognisedRecord> records = extractRecords(payload);
    if (std::none_of(records.begin(), records.end(),
                     [](const RecognisedRecord& found) { return found.complete; })) {
        require(result.status == GenerationResult::Status::NoFriends, "no friend, no page");
        return;
    }
    if (settings.mode == PageMode::NameArt && settings.fontPath == fonts().missing) {
        require(result.status == GenerationResult::Status::FontMissing, "a missing font");
        return;
    }
    require(result.status == GenerationResult::Status::Written, "a page is written");
    require(!result.pageBytes.empty() && result.pageBytes.ends_with("\r\n"),
            "the page ends with its last line");
    require(result.friends >= 0, "a count of friends");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const GenerationSettings settings = settingsFrom(input);
    const std::string payload = input.ConsumeRemainingBytesAsString();
    checkNames(payload);
    checkWordPressAnswers(payload);
    checkPage(payload, settings);
    return 0;
}
