/*
 * Plays one long script in a single process and checks that live objects, listeners and heap do
 * not grow from one batch of levels to the next. The script warms up, measures, then repeats a
 * batch of levels and a measurement for each round. The printed lines alternate between a state
 * and its stats, and the first pair is the baseline for the later ones.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/soak/Saves.h"

namespace Testing {
namespace {

/// Megabytes, for what is loaded on first use.
constexpr double kMostGrowth = 0.5;

/// Levels differ in size, so everything is counted on the first one, loaded from the debug menu.
constexpr char kMeasure[] =
    "tap 0.02 0.02\ntap 0.02 0.02\ntap 0.02 0.02\ntap 0.02 0.02\ntap 0.02 0.02\n"
    "tap LoadLevel\nwait 0.1\nuntil LevelStartState\nwait 3\nstate\nstats\n";

TEST(LeakSoak, CountsAndMemoryStayFlatFromLevelToLevel) {
    Device device(Saves::Veteran());
    device.flags = {"--flavour", "development"};
    const int warmUp = ShortOrFull(1, 40);
    const int rounds = ShortOrFull(1, 30);
    const int levels = ShortOrFull(1, 10);
    std::string script = fmt::format("autoplay {} adverts\n{}", warmUp, kMeasure);
    for (int round = 0; round < rounds; ++round)
        script += fmt::format("autoplay {} adverts\n{}", levels, kMeasure);

    const std::vector<json> printed = device.Play(script);
    // One state and one stats line per measurement, with one measurement after the warm-up and one
    // per round: 4 lines for 1 round, 62 for 30. A failed Play returns nothing and stops here,
    // before printed[0] is read.
    ASSERT_EQ(std::ssize(printed), 2 * (rounds + 1));
    const json& firstState = printed[0];
    const double firstHeap = printed[1].at("heapMb");
    for (std::size_t line = 0; line < printed.size(); line += 2) {
        const json& state = printed[line];
        const json& stats = printed[line + 1];
        const std::string figures =
            fmt::format("after {} levels: {} objects, {} listeners, {} MB allocated, {} MB resident",
                        line / 2 * levels, state["objects"].dump(), state["listeners"].dump(),
                        stats["heapMb"].dump(), stats["rssMb"].dump());
        SCOPED_TRACE(figures);
        EXPECT_EQ(state.at("objects"), firstState.at("objects"));
        EXPECT_EQ(state.at("listeners"), firstState.at("listeners"));
        EXPECT_LT(stats.at("heapMb"), firstHeap + kMostGrowth);
        // Half the line index is the measurement's number, so the full form reports 0, 10, 20 and
        // 30.
        if (line / 2 % 10 == 0 || !IsFullSoak()) Report(figures);
    }
}

} // namespace
} // namespace Testing
