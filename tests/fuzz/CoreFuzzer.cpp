// libFuzzer target over the core: one input is the settings a page is written with followed
// by a friend-list payload. Each run reads the payload's friends, reads it as a WordPress
// site's answers (members, comments, the friend list made of them), decodes the payload as a
// name and writes the page in the chosen mode; a crash, a sanitizer report or a broken
// promise of the core below ends the run.
#include "friends/FriendExtraction.h"
#include "friends/GetUserName.h"
#include "friends/Utf8.h"
#include "generate/PageGenerator.h"
#include "generate/ProfileLink.h"
#include "sites/WordPressComments.h"
#include "sites/WordPressFriends.h"
#include "sites/WordPressJson.h"
#include "sites/WordPressMembers.h"
#include "sites/WordPressPaging.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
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

bool isUtf8(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        std::string again;
        appendUtf8(again, nextCodePoint(text, pos));
        if (text.substr(start, pos - start) != again)
            return false;
    }
    return true;
}

void require(bool promise, const char* what)
{
    if (!promise) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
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

// The same bytes as a WordPress site's answers: a page of members and the account's rights.
void checkMembers(const std::string& payload)
{
    const MembersPage page = parseMembersPage(payload);
    require(page.error.empty() || page.members.empty(), "a failed page gives no members");
    for (const WordPressMember& member : page.members)
        require(!member.id.empty() && isUtf8(member.name), "members have an id and a UTF-8 name");
    const AccountRights rights = parseAccountRights(payload);
    require(rights.known || !rights.listUsers, "rights come only from an answer that has them");
    parseTotalPages(payload);
}

// The same bytes as a page of comments, merged with whatever members they also read as into
// the friend list of each source.
void checkComments(const std::string& payload)
{
    const CommentsPage page = parseCommentsPage(payload);
    require(page.error.empty() || page.comments.empty(), "a failed page gives no comments");
    const std::vector<WordPressMember> members = parseMembersPage(payload).members;
    for (const FriendSource source :
         {FriendSource::Members, FriendSource::Commenters, FriendSource::All}) {
        const std::vector<FriendRecord> friends =
            wordPressFriends(members, page.comments, source, "http://127.0.0.1:8080");
        require(friends.size() <= members.size() + page.comments.size(),
                "one friend at most per member and per comment");
        for (const FriendRecord& record : friends) {
            require(!record.id.empty(), "friends have an id");
            require(isWebAddress(record.link), "only http and https addresses become links");
            require(!isUtf8(payload) || isUtf8(record.name), "names stay UTF-8");
        }
    }
    if (const std::optional<ListingSize> size = listingSize(payload, payload, 100))
        require(size->pages >= 0 && size->pages <= kMostListingPages, "a capped page count");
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
    checkMembers(payload);
    checkComments(payload);
    checkPage(payload, settings);
    return 0;
}
