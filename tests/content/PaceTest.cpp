/*
 * Plays many levels in a row with the automatic player and compares its progress with fixed
 * limits. PlayLevels opens an Outcome before each level; the event handlers fill in the latest one
 * while the level runs, and the boss and pet state is added when it ends. The tests then ask for
 * single levels or averages over a range, so PlayLevels must have played that far first.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "framework/EventBus/Subscriptions.h"
#include "game/Events/MoneyEvents.h"
#include "game/Events/RunEvents.h"
#include "game/Gameplay/Boss/BossManager.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "platform/Time/Time.h"
#include "tests/playtest/Autoplay.h"
#include "tests/playtest/Flow.h"
#include "tests/playtest/GameTest.h"

namespace Testing {
namespace {

using namespace Korvale::Game;
using testing::AllOf, testing::Ge, testing::Gt, testing::Le;

// A process plays one game, so the ways of playing are compared through these.
/// On average over levels 11 to 20.
constexpr double kLeastRowsSteered = 11.5;
/// In 30 levels.
constexpr int kMostBossesWithoutAdverts = 4;

/// How one level went for the automatic player.
struct Outcome {
    /// Bought just before it.
    int upgrades = 0;
    // The sum of the money spent on those upgrades.
    float spent = 0.0f;
    // From the tap that starts the run to the finish line. It stays 0 if the line is never passed,
    // which fails the lower limit of 25.
    double secondsToFinish = 0.0;
    int rowsBroken = 0;
    /// By its end.
    int bosses = 0;
    bool hasPet = false;
};

/// Holds the tables and levels to the pace in docs/balance.md. Each test prints what it measured, and
/// `--gtest_random_seed` plays another game.
class PaceTest : public GameTest {
protected:
    void PlayLevels(int count, bool watchesAdverts,
                    Playtest::Steering steering = Playtest::SteerForWhatPays) {
        // Has to be added before the boot. The flag is 0 by default, which leaves the usual seed.
        options.seed += static_cast<std::uint32_t>(GTEST_FLAG_GET(random_seed));
        Boot();
        Listen();
        fmt::print("level upgrades spent seconds rows bosses\n");
        for (int level = 1; level <= count; ++level) {
            // Must exist before the level is played, because the handlers write to the last entry.
            Outcome& now = _levels.emplace_back();
            Playtest::Autoplay(*game, 1, watchesAdverts, steering);
            now.bosses = BossManager::Instance().PassedBossAmount();
            now.hasPet = PetManager::Instance().IsAnyPetCollected();
            fmt::print("{:5} {:8} {:5} {:7.1f} {:4} {:6}\n", level, now.upgrades, now.spent,
                       now.secondsToFinish, now.rowsBroken, now.bosses);
        }
    }

    // Levels count from 1 as in the game. A level that was not played throws instead of reading
    // past the end.
    const Outcome& Level(int number) const { return _levels.at(static_cast<std::size_t>(number - 1)); }

    // Copies a range that includes both ends, using pointers into the vector: 2 to 15 gives 14
    // outcomes.
    std::vector<Outcome> Levels(int first, int last) const { return {&Level(first), &Level(last) + 1}; }

    double MeanRows(int first, int last) const {
        double rows = 0.0;
        for (const Outcome& level : Levels(first, last)) rows += level.rowsBroken;
        return rows / (last - first + 1);
    }

private:
    void Listen() {
        _subscriptions.Add<TappedToPlayEvent>(this, &PaceTest::OnStarted);
        _subscriptions.Add<FinishPassedEvent>(this, &PaceTest::OnFinishPassed);
        _subscriptions.Add(this, &PaceTest::OnMoneySpent);
        _subscriptions.Add(this, &PaceTest::OnChestDied);
    }

    void OnStarted() { _startTime = Time::Now(); }
    void OnFinishPassed() { _levels.back().secondsToFinish = Time::Now() - _startTime; }

    void OnMoneySpent(Sender, const MoneySpentEvent& event) {
        // Each purchase counts as one upgrade, whatever it costs.
        ++_levels.back().upgrades;
        _levels.back().spent += event.moneySpent;
    }

    void OnChestDied(Sender, const ChestDiedEvent& event) {
        // Rows count from 0, so a chest of row 4 means 5 rows. The maximum keeps the farthest row
        // if a nearer chest dies later.
        _levels.back().rowsBroken = std::max(_levels.back().rowsBroken, event.index + 1);
    }

    std::vector<Outcome> _levels;
    double _startTime = 0.0;
    Subscriptions _subscriptions;
};

TEST_F(PaceTest, ASensiblePlayerClimbsSteadilyToTheBosses) {
    PlayLevels(45, false);

    for (int level = 1; level <= 20; ++level)
        EXPECT_THAT(Level(level).secondsToFinish, AllOf(Ge(25.0), Le(45.0))) << "level " << level;
    // Of these 14 levels, at most 2 may pass without an upgrade.
    EXPECT_LE(std::ranges::count(Levels(2, 15), 0, &Outcome::upgrades), 2);
    EXPECT_TRUE(Level(5).hasPet);

    EXPECT_THAT(Level(1).rowsBroken, AllOf(Ge(2), Le(4)));
    // Compares each five levels with the five before: 6 to 10 with 1 to 5, then 11 to 15 with 6 to
    // 10, then 16 to 20 with 11 to 15.
    for (const int first : {6, 11, 16})
        EXPECT_THAT(MeanRows(first, first + 4) - MeanRows(first - 5, first - 1), AllOf(Ge(1.5), Le(5.0)))
            << "from level " << first;
    EXPECT_GE(MeanRows(11, 20), kLeastRowsSteered);

    // Bosses add up over the whole game, so 0 here means that none was beaten in levels 1 to 14.
    EXPECT_EQ(Level(14).bosses, 0);
    EXPECT_THAT(Level(30).bosses, AllOf(Ge(1), Le(kMostBossesWithoutAdverts)));
    EXPECT_GE(Level(45).bosses, 3);
}

TEST_F(PaceTest, APlayerWhoNeverSteersFallsFarBehind) {
    // Replaces the steering by a plain wait, so that time passes but the character is never moved
    // aside.
    PlayLevels(20, false, [](Playtest::Driver& driver) { driver.Wait(0.2f); });
    // That is at most 8.5 rows, against at least 11.5 for the player who steers.
    EXPECT_LE(MeanRows(11, 20), kLeastRowsSteered - 3.0);
    EXPECT_EQ(Level(20).bosses, 0);
}

TEST_F(PaceTest, AdvertsSpeedThingsUpWithinReason) {
    PlayLevels(30, true);
    // With adverts it must be 5 to 8, above the most that is allowed without them.
    EXPECT_THAT(Level(30).bosses, AllOf(Gt(kMostBossesWithoutAdverts), Le(8)));
}

} // namespace
} // namespace Testing
