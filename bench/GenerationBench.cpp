// How long the page generation takes for friend lists of realistic size.
#include "friends/FriendExtraction.h"
#include "generate/FontFinder.h"
#include "generate/GbkEncoder.h"
#include "generate/OutlineGlyphs.h"
#include "generate/PageGenerator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

// A friend-list payload of the page's form: numbered friends with three-character escaped
// names and escaped avatar addresses, and a group list after the address as the site writes.
std::string payloadOf(int friends)
{
    std::string payload = "[";
    for (int k = 0; k < friends; ++k) {
        char record[512];
        std::snprintf(record, sizeof record,
                      R"(%s{"id":"%d","sex":"f","online":"0","school":"\u6e05\u534e",)"
                      R"("name":"\u5f20\u%04x\u4e09","head":"http:\/\/hd%d.xnimg.cn\/photos\/)"
                      R"(hd%d\/20100101\/12\/34\/tiny_%d.jpg","groups":["\u540c\u5b66","a"]})",
                      k == 0 ? "" : ",", 200000000 + k, 0x4e00 + k % 0x5000, k % 50, k % 200, k);
        payload += record;
    }
    return payload + "]";
}

void extraction5000(benchmark::State& state)
{
    const std::string payload = payloadOf(5000);
    for (auto _ : state)
        benchmark::DoNotOptimize(extractRecords(payload));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload.size()));
}
BENCHMARK(extraction5000)->Unit(benchmark::kMillisecond);

// Name art of a ten-character name for 1000 friends, with the given fonts and order.
void nameArt1000Friends(benchmark::State& state, GenerationSettings settings)
{
    const std::string payload = payloadOf(1000);
    settings.fontPath = NAMEART_HZK16;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const GenerationResult result = generatePage(payload, settings);
        if (result.status != GenerationResult::Status::Written)
            state.SkipWithError(result.message.c_str());
        bytes = result.pageBytes.size();
    }
    state.counters["page_kB"] = static_cast<double>(bytes) / 1000;
}

void nameArt10Characters1000Friends(benchmark::State& state)
{
    GenerationSettings settings;
    settings.name = "朋友们你们咋都在我名";
    nameArt1000Friends(state, settings);
}
BENCHMARK(nameArt10Characters1000Friends)->Unit(benchmark::kMillisecond);

// Half of the name only the fallback font draws: traditional, hangul, Thai, accented Latin.
void nameArt10MixedScriptCharacters1000FriendsWithFallback(benchmark::State& state)
{
    GenerationSettings settings;
    settings.name = "張偉한글กขZoë鹭";
    settings.fallbackFontPath = NAMEART_UNIFONT16;
    settings.everyFriend = true;
    nameArt1000Friends(state, settings);
}
BENCHMARK(nameArt10MixedScriptCharacters1000FriendsWithFallback)->Unit(benchmark::kMillisecond);

// Ten characters drawn at 32 dots from the machine's outline font, the font already open (as
// it is for the second and later characters of a name).
void outlineGlyphs10CharactersAt32Warm(benchmark::State& state)
{
    const std::u32string name = U"朋友们你们咋都在我名";
    std::optional<OutlineGlyphs> glyphs = OutlineGlyphs::open(findFontsFor(name), 32);
    if (!glyphs) {
        state.SkipWithError("no outline font for Chinese");
        return;
    }
    for (const char32_t ch : name)
        benchmark::DoNotOptimize(glyphs->bits(ch));
    for (auto _ : state)
        for (const char32_t ch : name)
            benchmark::DoNotOptimize(glyphs->bits(ch));
}
BENCHMARK(outlineGlyphs10CharactersAt32Warm)->Unit(benchmark::kMillisecond);

// The whole page of 鹭岚 for 1000 friends, each once, at each glyph size: fonts opened (and at
// 24 and 32 found through fontconfig) for every page, as the window does.
void nameArt1000FriendsAtGlyphSize(benchmark::State& state)
{
    GenerationSettings settings;
    settings.glyphSize = static_cast<int>(state.range(0));
    settings.fallbackFontPath = NAMEART_UNIFONT16;
    settings.everyFriend = true;
    nameArt1000Friends(state, settings);
}
BENCHMARK(nameArt1000FriendsAtGlyphSize)->Arg(16)->Arg(24)->Arg(32)->Unit(benchmark::kMillisecond);

void friendTable5000Friends(benchmark::State& state)
{
    const std::string payload = payloadOf(5000);
    GenerationSettings settings;
    settings.mode = PageMode::FriendTable;
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = generatePage(payload, settings).pageBytes.size();
    state.counters["page_kB"] = static_cast<double>(bytes) / 1000;
}
BENCHMARK(friendTable5000Friends)->Unit(benchmark::kMillisecond);

// The share of the conversion to GBK in the friend table: the table's text alone.
void gbkEncodingOfA5000FriendTable(benchmark::State& state)
{
    GenerationSettings settings;
    settings.mode = PageMode::FriendTable;
    const std::string page =
        GbkEncoder::forThisThread().decode(generatePage(payloadOf(5000), settings).pageBytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(GbkEncoder::forThisThread().encode(page));
}
BENCHMARK(gbkEncodingOfA5000FriendTable)->Unit(benchmark::kMillisecond);

} // namespace
