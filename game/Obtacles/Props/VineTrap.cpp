/*
 * Reacts to whatever enters with the hit animation and the vines, but catches only the first
 * runner. That one is pulled to the trap's x and z and loses its controller for rootTime.
 * Afterwards the vines shrink, and both they and the trap are destroyed.
 */
#include "game/Obtacles/Props/VineTrap.h"

#include <utility>

#include "game/Gameplay/Player/PlayerRunController.h"
#include "platform/Physics/Collider.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kPullDuration = 0.3f;
constexpr float kWitherDuration = 0.1f;
const Vector3 kVinesOffset{0.0f, -1.0f, 1.0f};

} // namespace

void VineTrap::OnCreated() {
    _animator = Object().Get<Animator>();
}

void VineTrap::OnTriggerEnter(Collider& other) {
    _animator->SetTrigger(Hit);
    vineVFX->SetActive(true);
    auto* runner = other.Object().Find<PlayerRunController>();
    // The trap would wither in the middle of a second hold, and never let go.
    if (!runner || std::exchange(_hasCaught, true)) return;

    SceneObject& character = runner->Object();
    const Vector3 trap = Object().Position();
    Tweens::Move(character, {trap.x, character.Position().y, trap.z}, kPullDuration);
    // Parented to the character, the vines follow it through the pull.
    vineVFX->SetPosition(character.Position() + kVinesOffset).SetParent(&character);
    StartRoutine(Root(runner));
}

Routine VineTrap::Root(Ref<PlayerRunController> runner) {
    // With the default rootTime of 3 seconds, the controller stays off well beyond the 0.3 second
    // pull.
    runner->SetEnabled(false);
    co_await Seconds(rootTime);
    runner->SetEnabled(true);
    Tweens::Scale(*vineVFX, 0.0f, kWitherDuration).OnComplete(*this, [this] {
        // The vines now belong to the character, so destroying the trap alone would leave them
        // behind.
        Destroy(*vineVFX);
        Destroy(Object());
    });
}

} // namespace Korvale::Game
