/*
 * Plays the same script under the C locale and under a German one compiled into a temporary
 * folder, then compares the printed states pair by pair. Texts may differ in their decimal mark,
 * so they are taken out of each state and compared with points turned into commas, while the rest
 * must be equal as it stands.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/soak/Saves.h"

namespace Testing {
namespace {

/// Takes the texts out of a state, and gives them with a comma wherever they have a point.
std::string TakeTexts(json& state) {
    std::string texts = state.at("texts").dump();
    std::ranges::replace(texts, '.', ',');
    state.erase("texts");
    return texts;
}

TEST(LocaleSoak, ADecimalCommaPlaysTheSameGame) {
    const TempFolder locales;
    Process compiler({"localedef", "-i", "de_DE", "-f", "UTF-8", locales.Path() / "de_DE.UTF-8"});
    ASSERT_EQ(compiler.Wait(), 0) << compiler.Errors();

    std::string script = "until LevelStartState\nwait 1\nstate\n";
    for (int round = ShortOrFull(1, 25); round > 0; --round)
        script += "monkey 20\nstate\nautoplay 1 adverts\nstate\n";
    const auto playIn = [&](const std::string& locale) {
        Device device(Saves::MidGame());
        device.Save({{"PlayerMoney", 12500.0f}});
        device.SetRemote({{"interstitialCooldown", 12.5}, {"playerStats", "2.5 1.5 3.5"}});
        device.environment["LOCPATH"] = locales.Path();
        device.environment["LC_ALL"] = locale;
        std::vector<json> states = device.Play(script);
        // A second Play starts a new process on the store that the first one left, so numbers
        // saved under this locale are also read back under it.
        if (IsFullSoak())
            std::ranges::move(device.Play("until LevelStartState\nstate\n"), std::back_inserter(states));
        return states;
    };
    std::vector<json> withPoint = playIn("C");
    std::vector<json> withComma = playIn("de_DE.UTF-8");
    // Play returns an empty list on failure, and calling front() on that would be undefined.
    ASSERT_FALSE(HasFailure());

    EXPECT_THAT(withPoint.front().at("texts").dump(), testing::HasSubstr("12.5K"));
    EXPECT_THAT(withComma.front().at("texts").dump(), testing::HasSubstr("12,5K"));
    for (std::size_t line = 0; line < withPoint.size(); ++line) {
        // This must come before the comparison of the rest, because TakeTexts also erases the
        // texts from both states.
        ASSERT_EQ(TakeTexts(withComma[line]), TakeTexts(withPoint[line])) << "state " << line;
        ASSERT_EQ(withComma[line], withPoint[line]) << "state " << line;
    }
    Report(fmt::format("{} states are the same", withPoint.size()));
}

} // namespace
} // namespace Testing
