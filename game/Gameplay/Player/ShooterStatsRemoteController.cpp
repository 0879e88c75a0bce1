/*
 * Adds three numbers from the game parameter table to the stats of the PlayerShooter on the same
 * object. The subscription made in OnEnabled runs ApplyRemoteStatsOnLevelStart on
 * TappedToPlayEvent. ParseStats turns the stored text into whole numbers, and the shooter's Add
 * methods take them in the order damage, fire rate, distance. OnCreated has to find the shooter
 * before the event can be handled.
 */
#include "game/Gameplay/Player/ShooterStatsRemoteController.h"

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/Core/AnyValue.h"
#include "framework/GameParameters/GameParameterTable.h"
#include "framework/InterfaceBus/InterfaceBus.h"
#include "game/Events/RunEvents.h"
#include "platform/Core/Math.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Text/Format.h"

namespace Korvale::Game {
namespace {

using Stats = std::array<int, 3>;

/// Zeros for no value and for any other count of words. Throws for words that are not numbers.
Stats ParseStats(const AnyValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return {};
    const auto* text = std::get_if<std::string>(&value);
    if (!text) throw std::invalid_argument("The game parameter playerStats must be a text.");

    Stats stats{};
    const std::vector<std::string> words = Split(*text);
    // The count is checked before a word is read, so "5 x" gives zeros quietly, while "5 x 2"
    // throws.
    if (words.size() != stats.size()) return stats;
    for (std::size_t i = 0; i < stats.size(); ++i) {
        const std::optional<double> number = ParseDouble(words[i]);
        if (!number)
            throw std::invalid_argument(
                fmt::format("The game parameter playerStats must be three numbers, not \"{}\".", *text));
        stats[i] = ToInt(*number);
    }
    return stats;
}

} // namespace

void ShooterStatsRemoteController::OnCreated() {
    _shooter = Object().Get<PlayerShooter>();
}

void ShooterStatsRemoteController::OnEnabled() {
    _subscriptions.Add<TappedToPlayEvent>(this, &ShooterStatsRemoteController::ApplyRemoteStatsOnLevelStart);
}

void ShooterStatsRemoteController::ApplyRemoteStatsOnLevelStart() {
    const auto* table = InterfaceBus<GameParameterTable>::Get();
    // With no table the shooter is left alone; with a table but no value, zeros are added.
    if (!table) return;
    const auto [damage, fireRate, distance] = ParseStats(table->GetValue(StatsKey, {}));
    _shooter->AddDamage(damage);
    _shooter->AddFireRate(static_cast<float>(fireRate));
    _shooter->AddFireDistance(static_cast<float>(distance));
}

} // namespace Korvale::Game
