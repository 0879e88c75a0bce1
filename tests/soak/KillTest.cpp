#include <csignal>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/Gameplay/Pets/Pet.h"
#include "game/Gameplay/Upgrades/StatUpgrades.h"
#include "platform/Data/Assets.h"
#include "tests/soak/Saves.h"

namespace Testing {
namespace {

using namespace Platform;
using namespace std::chrono_literals;

/// Follows the store from each frame to the next, and knows what everything costs.
class Auditor {
public:
    Auditor() {
        for (const DataNode& entry : Assets::Json("tables/Upgrades").Items())
            _upgrades.push_back(Korvale::Game::ReadStatUpgrade(entry));
    }

    void Check(const json& before, const json& after) {
        CheckCoins(before, after);
        CheckHearts(before, after);
    }

    int purchases = 0;

private:
    void CheckCoins(const json& before, const json& after) {
        double price = 0.0;
        std::vector<double> pricesForOneRun;
        for (const auto& upgrade : _upgrades) {
            const int had = before.value(upgrade->UpgradeName, 0);
            const int has = after.value(upgrade->UpgradeName, 0);
            EXPECT_GE(has, had) << upgrade->UpgradeName << " was lost";
            for (int stage = had; stage < has; ++stage) price += upgrade->GetPrice(stage);
            if (!upgrade->PersistentBetweenLevels) pricesForOneRun.push_back(upgrade->GetPrice(0));
        }
        const double paid = before.value("PlayerMoney", 0.0) - after.value("PlayerMoney", 0.0);
        // What is bought for one run is never stored, and a second finger may buy something else with it.
        if (paid <= 0.0 || std::ranges::count(pricesForOneRun, paid - price) > 0) return;
        EXPECT_NEAR(paid, price, 0.5) << "coins were taken without their purchase";
        ++purchases;
    }

    void CheckHearts(const json& before, const json& after) {
        const int paid = before.value("TotalHeart", 0) - after.value("TotalHeart", 0);
        if (paid <= 0) return;
        int price = 0;
        for (const auto& [key, value] : after.items()) {
            if (!key.starts_with(Korvale::Game::Pet::PetLevelPrefsPrefix)) continue;
            for (int level = before.value(key, 0); level < value.get<int>(); ++level)
                price += (level + 1) * Korvale::Game::Pet::UpgradeCostEachLv;
        }
        EXPECT_EQ(paid, price) << "hearts were taken without their purchase";
        ++purchases;
    }

    std::vector<std::unique_ptr<UpgradeSystem::Core::Upgrade>> _upgrades;
};

json ToJson(const Store& store) {
    json object = json::object();
    for (const auto& [key, value] : store) std::visit([&](const auto& plain) { object[key] = plain; }, value);
    return object;
}

/// What the game is doing when it is killed. None of the scripts ends before that.
struct Pastime {
    std::string script;
    /// It is killed after up to this many writes to the store, and up to this long after the last of them.
    int writes;
    std::chrono::microseconds delay;
};

/// The last two spend most of their time writing purchases, so that kills land inside the writes too.
const Pastime kPastimes[] = {
    {"autoplay 10000 adverts\n", 0, 600ms},
    {"until LevelStartState\nmonkey 80000\n", 25, 50ms},
    {"autoplay 10000\n", 30, 1ms},
    {"until LevelStartState\nmonkey 80000 menus\n", 30, 1ms},
};

/// Waits without dozing, to be in time for a moment that lasts a fraction of a millisecond.
void KillAtRandom(Process& game, const Pastime& pastime, std::mt19937& random) {
    const auto upTo = [&random](auto most) {
        return std::uniform_int_distribution<decltype(most)>(0, most)(random);
    };
    const int writes = upTo(pastime.writes);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::ranges::count(game.Output(), '\n') < writes && game.IsRunning() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(200us);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(upTo(pastime.delay.count())));
    game.Signal(SIGKILL);
}

TEST(KillSoak, NoMoneyIsTakenWithoutItsPurchase) {
    Device device(Saves::MidGame());
    Auditor auditor;
    std::mt19937 random(1);
    const int kills = ShortOrFull(4, 200);
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        // There is always something left to buy, and the means to.
        device.Save(
            {{"Damage", 0}, {"Fire Rate", 0}, {"Range", 0}, {"PlayerMoney", 20000.0f}, {"TotalHeart", 9000}});
        device.flags = {"--seed", std::to_string(kill)};
        const Pastime& pastime = kPastimes[kill % std::ssize(kPastimes)];

        std::vector<json> stores{ToJson(device.Load())};
        Process game = device.Start("watch\n" + pastime.script);
        KillAtRandom(game, pastime, random);
        ASSERT_EQ(game.Wait(), -SIGKILL) << game.Errors();
        EXPECT_EQ(game.Errors(), "");

        // What the kill left is at most one frame on from the last store that the game printed.
        std::ranges::move(JsonLines(game.Output()), std::back_inserter(stores));
        stores.push_back(ToJson(device.Load()));
        const std::vector<json> restarted = device.Play("until LevelStartState\nstate\n");
        ASSERT_EQ(restarted.size(), 1u);
        stores.push_back(restarted.front().at("prefs"));
        for (std::size_t step = 1; step < stores.size(); ++step)
            auditor.Check(stores[step - 1], stores[step]);
    }
    device.Play("autoplay 1\n");
    Report(fmt::format("{} kills, {} purchases checked", kills, auditor.purchases));
    EXPECT_GE(auditor.purchases, ShortOrFull(0, kills));
}

} // namespace
} // namespace Testing
