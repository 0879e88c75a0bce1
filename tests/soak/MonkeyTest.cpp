/*
 * Lets random input loose on the game from a range of saves and flags, and after each bout has
 * autoplay win a level, which shows that the game was not left stuck. Each setting becomes one
 * parameterised test that runs a single script in one process. The script ends with a tally of the
 * targets hit, which the full form matches against the patterns that the setting must reach.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/Engine/Application.h"
#include "tests/soak/Saves.h"

namespace Testing {
namespace {

struct Setting {
    std::string name;
    // A function rather than a finished store, so that saves which read asset tables are built
    // when the test runs and not during static initialisation.
    Store (*save)();
    std::vector<std::string> flags;
    /// Patterns for what the monkey must have got to in the full form, beyond what every setting offers.
    std::vector<std::string> reaches;
    bool hasCheats = false;
};

// GoogleTest finds this by overload and uses it for the test's name, so a setting's name may hold
// only characters that are valid there.
void PrintTo(const Setting& setting, std::ostream* stream) {
    *stream << setting.name;
}

Store Fresh() {
    return {};
}

const std::vector<std::string> kAlwaysReached{"Road",       "DamageUpgrade", "LeaveShop",
                                              "Wand1",      "Gift1",         "PetStats",
                                              "UpgradePet", "RefundPet",     "CollectHearts"};

// The order matters: the short form runs the first three, and a setting's position is added to its
// seed, so inserting one changes the seeds of those after it.
const Setting kSettings[] = {
    {"Fresh",
     Fresh,
     {"--ads", "fill"},
     {"Multiply", "AdClose", "(Take|Decline)Wand", "(Take|Decline)Bottle", "CloseRateUs"}},
    {"MidGameWithFailingAdverts", Saves::MidGame, {"--ads", "fail", "--size", "1280x720"}, {"Multiply"}},
    {"FreshWithCheats", Fresh, {"--flavour", "development"}, {"ToggleUI", "Grant", "WinLevel"}, true},
    {"FreshOffline", Fresh, {"--offline", "--size", "360x840"}, {}},
    {"MidGame", Saves::MidGame, {"--ads", "fill", "--size", "768x1024"}, {"HatchEgg", "Frog"}},
    {"MidGameWithoutAdverts", Saves::MidGame, {"--ads", "none", "--size", "1080x2400"}, {"HatchEgg"}},
    {"LateGame", Saves::LateGame, {"--ads", "fill", "--size", "320x480"}, {"Gift10", "(Take|Decline)Egg"}},
    {"LateGameWithFailingAdverts", Saves::LateGame, {"--ads", "fail"}, {}},
    {"VeteranOffline", Saves::Veteran, {"--offline", "--size", "720x1600"}, {"Whale"}},
    {"LateGameWithCheats",
     Saves::LateGame,
     {"--flavour", "development", "--ads", "none"},
     {"ClearAll"},
     true},
};

/// A whole number from the environment, by which `scripts/soak` can be sent down other paths.
int FirstSeed() {
    const char* seed = std::getenv("GLIMMERLANE_SOAK_SEED");
    // Text that does not start with a number gives 0.
    return seed ? std::atoi(seed) : 1;
}

class MonkeySoak : public testing::TestWithParam<Setting> {};

TEST_P(MonkeySoak, LeavesAGameThatCanBeWon) {
    const Setting& setting = GetParam();
    Device device(setting.save());
    device.flags = setting.flags;
    // The first seed plus the setting's index: MidGame is at index 4, so it plays with seed 5 by
    // default. The lookup goes by name, so names must be unique.
    const auto seed = FirstSeed() + std::ranges::find(kSettings, setting.name, &Setting::name) - kSettings;
    device.flags.insert(device.flags.end(), {"--seed", std::to_string(seed)});
    if (setting.hasCheats) {
        // SetRemote appends to the flags, so it has to follow their assignment above.
        device.SetRemote({{"cheatMenuLastVersion", Platform::Application::Version()}});
        device.expectedErrors = {"is not a whole number in range"};
    }

    const int rounds = ShortOrFull(1, 20);
    const int seconds = ShortOrFull(60, 180);
    // Every fourth round moves the clock by -5 instead of 7, so the game meets time running
    // backwards too, though four rounds still gain 16.
    std::string script = "until LevelStartState\n";
    for (int round = 0; round < rounds; ++round)
        script += fmt::format("monkey {}\nautoplay 1\nclock {}\n", seconds, round % 4 == 3 ? -5 : 7);
    const std::vector<json> printed = device.Play(script + "tally\n");
    ASSERT_EQ(printed.size(), 1u);

    const json& tally = printed.front();
    Report(fmt::format("{} s of monkey with seed {}, {} levels won after it, {} different targets",
                       rounds * seconds, seed, rounds, tally.size()));
    if (!IsFullSoak()) return;
    // The quotation marks tie a pattern to a whole name in the dumped JSON, so Gift1 is not
    // satisfied by Gift10.
    for (const auto& targets : {kAlwaysReached, setting.reaches}) {
        for (const std::string& target : targets)
            EXPECT_THAT(tally.dump(), testing::ContainsRegex('"' + target + '"'));
    }
}

INSTANTIATE_TEST_SUITE_P(, MonkeySoak, testing::ValuesIn(AllOrFirst(kSettings, 3)),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Testing
