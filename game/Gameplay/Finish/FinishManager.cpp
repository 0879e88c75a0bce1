/*
 * Lays out rows of three chests behind the finish line, sets their health row by row and moves the
 * boss area beyond the last row. Once the character has crossed the line, `OnFrame` turns the
 * distance into a score, raises the stored best and shrinks the villain. `PlaceRows` has to run
 * before the marker is moved, because it sets `_distanceToBoss`, which limits both marker and
 * score.
 */
#include "game/Gameplay/Finish/FinishManager.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "framework/EventBus/EventBus.h"
#include "framework/Utility/SceneExtensions.h"
#include "game/Events/RunEvents.h"
#include "game/Gameplay/Boss/BossManager.h"
#include "game/Gameplay/Finish/ChestParent.h"
#include "game/Gameplay/Finish/RangeParameter.h"
#include "game/Gameplay/Player/Player.h"
#include "platform/Core/Math.h"
#include "platform/Core/Random.h"
#include "platform/Scene/Scenes.h"

namespace Korvale::Game {
namespace {

constexpr int kLeastScore = 4;
constexpr float kChestHeight = 0.5f;
constexpr float kBossAreaBehindLastRow = 5.0f;
/// The villain's size when the character is at the last row, as a share of its full size.
constexpr float kSmallestVillain = 0.5f;

} // namespace

// With 15 lines at the start and 2 for each boss, 10 beaten bosses give 35 lines, and from 30
// bosses on the limit of 75 holds. The 64-bit product keeps a huge stored count from overflowing.
int FinishManager::CountLines(int bossesBeaten) const {
    const std::int64_t extraLines = std::int64_t{bossesBeaten} * chestAdditionForEveryDefeatedBoss;
    return std::min(Saturate(extraLines + lineOfChestsStart), kMostLines);
}

void FinishManager::OnCreated() {
    linesOfChestForThisLevel = CountLines(BossManager::Instance().PassedBossAmount());
    // Kept because `OnFrame` scales from the full size each time; scaling the current size would
    // shrink it further every frame.
    _scaleDroskInitial = drosk->LocalScale().x;
    PlaceRows();

    if (!_highScore.HasValue()) _highScore.SetValue(kLeastScore);
    highScoreTable->Translate(kForward * std::clamp(_highScore.Value(), 0.0f, _distanceToBoss));
}

void FinishManager::OnFirstFrame() {
    _player = FindComponent<Player>()->Object();
}

void FinishManager::OnTriggerEnter(Collider& other) {
    if (!other.Object().Has<Player>()) return;
    // `onPassed` fires at the first crossing only, while the event below goes out at each entry.
    if (!std::exchange(isPassedFinishLine, true)) onPassed();
    EventBus<FinishPassedEvent>::Emit(this, {});
}

void FinishManager::OnFrame() {
    if (!isPassedFinishLine) return;
    const int distance = FloorToInt(_player->Position().z - Object().Position().z);
    // At distance 2 the score is 4; with 15 rows set 10 apart, distance 180 counts as 150.
    const auto score =
        static_cast<float>(distance < kLeastScore ? kLeastScore : std::min(distance, ToInt(_distanceToBoss)));
    if (_highScore.Value() < score) _highScore.SetValue(score);
    // Halfway to the last row the villain has 0.75 of its size.
    if (drosk)
        drosk->SetLocalScale(_scaleDroskInitial * Lerp(1.0f, kSmallestVillain, score / _distanceToBoss));
}

void FinishManager::PlaceRows() {
    const float finishZ = Object().Position().z;
    int stepSum = 0;
    for (int row = 0; row < linesOfChestForThisLevel; ++row) {
        // A listed entry replaces the sum, and later rows add to the last one: after entries 50
        // and 120, a step of 130 gives row 2 a sum of 250, so 350 health with a `firstLineHp` of
        // 100.
        stepSum = row < std::ssize(chestHealths) ? chestHealths[static_cast<std::size_t>(row)]
                                                 : Saturate(std::int64_t{stepSum} + DrawHealthStep());
        PlaceRow(row, Saturate(std::int64_t{stepSum} + firstLineHp),
                 finishZ + ofsettBetweenChestsZ * static_cast<float>(row + 1));
    }
    _distanceToBoss = ofsettBetweenChestsZ * static_cast<float>(linesOfChestForThisLevel);
    Extensions::SetWorldPosZ(*bossEndingCollider, finishZ + _distanceToBoss + kBossAreaBehindLastRow);
    Extensions::SetWorldPosZ(*endingVisual, finishZ + _distanceToBoss + endingVisualDistanceLastChest);
}

void FinishManager::PlaceRow(int row, int health, float z) {
    for (const float x : {leftChestPositionX, 0.0f, -leftChestPositionX}) {
        SceneObject& slot = Instantiate(chestTemplate, {x, kChestHeight, z}, {}, chestParent.Get());
        slot.Get<ChestParent>().Init(health, row == linesOfChestForThisLevel - 1, row);
    }
}

int FinishManager::DrawHealthStep() const {
    const int step = ToInt(Random().Range(hpIncreaseRandomness.x, hpIncreaseRandomness.y));
    return DrawFromRangeParameter(CHEST_HEALTH_RANGE).value_or(step);
}

} // namespace Korvale::Game
