// What finding the site profiles costs the program's start: reading and checking the shipped
// profiles, and one profile text alone.
#include "sites/SiteProfileCatalog.h"
#include "sites/SiteProfileFile.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>

namespace {

void findShippedProfiles(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(findSiteProfiles({NAMEART_SITES_DIR}));
}
BENCHMARK(findShippedProfiles)->Unit(benchmark::kMicrosecond);

void parseWordpressProfile(benchmark::State& state)
{
    std::ifstream file(NAMEART_SITES_DIR "/wordpress.json");
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(parseSiteProfile(text, "wordpress.json", error));
}
BENCHMARK(parseWordpressProfile)->Unit(benchmark::kMicrosecond);

} // namespace
