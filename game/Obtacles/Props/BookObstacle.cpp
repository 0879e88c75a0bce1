/*
 * Passes hits and death on to the animator, and latches a range test that starts the inherited
 * flight.
 */
#include "game/Obtacles/Props/BookObstacle.h"

#include "game/Core/OwnSound.h"

namespace Korvale::Game {
namespace {

constexpr float kRiseHeight = 15.0f;
constexpr float kRiseDuration = 1.5f;

} // namespace

void BookObstacle::OnHit(int) {
    bookAnimator->SetTrigger(Hit);
}

void BookObstacle::OnDie(int) {
    bookAnimator->SetTrigger(Dead);
    PlayOwnSound(*this);
}

void BookObstacle::OnFrame() {
    _isTriggered = _isTriggered || glm::distance(_player->Position(), Object().Position()) < triggerRange;
    // KeepPace moves the book on each triggered frame but returns true only once, so a single
    // Disappear routine is started.
    if (_isTriggered && KeepPace()) StartRoutine(Disappear(kRiseHeight, kRiseDuration, Ease::Linear));
}

} // namespace Korvale::Game
