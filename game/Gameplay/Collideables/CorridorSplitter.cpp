/*
 * Narrows the runner's sideways limits to one half of the track on entry and restores the full
 * width on exit.
 */
#include "game/Gameplay/Collideables/CorridorSplitter.h"

#include "game/Core/Tags.h"
#include "game/Gameplay/Player/FindOnPlayer.h"
#include "game/Gameplay/Player/PlayerRunController.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {
namespace {

constexpr float kInnerLimit = 0.75f;
constexpr float kOuterLimit = 4.5f;

} // namespace

void CorridorSplitter::OnCreated() {
    _runnerController = FindOnPlayer<PlayerRunController>();
}

void CorridorSplitter::OnTriggerEnter(Collider& other) {
    if (!other.Object().HasTag(Tags::kPlayer)) return;
    const float x = _runnerController->Object().Position().x;
    // An x of 0.3 gives 0.75 to 4.5, and an x of exactly 0 falls to the left, -4.5 to -0.75.
    _runnerController->platformLimits =
        x > 0.0f ? Vector2(kInnerLimit, kOuterLimit) : Vector2(-kOuterLimit, -kInnerLimit);
    // Here the runner stands in the gap between the halves, outside its new limits.
    if (std::abs(x) < kInnerLimit) _runnerController->OnDrag({});
}

void CorridorSplitter::OnTriggerExit(Collider&) {
    _runnerController->platformLimits = {-kOuterLimit, kOuterLimit};
}

} // namespace Korvale::Game
