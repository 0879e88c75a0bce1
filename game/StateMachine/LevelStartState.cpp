/*
 * Hides the banner and waits for a tap, which announces the level, moves to the next state and
 * asks for the banner again.
 */
#include "game/StateMachine/LevelStartState.h"

#include "framework/EventBus/EventBus.h"
#include "framework/LevelManagement/Events/LevelEvents.h"
#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "game/Events/RunEvents.h"
#include "game/UI/Menus/LevelStartMenu.h"

namespace Korvale::Game {

void LevelStartState::OnEnter() {
    _subscriptions.Add<TappedToPlayEvent>(this, &LevelStartState::OnTappedToPlay);
    LevelStartMenu::Open();
    EventBus<BannerHideRequestedEvent>::Emit(this, {});
}

void LevelStartState::OnExit() {
    // Ends the tap subscription made on entry, so taps in later states do not start the level
    // again.
    _subscriptions.Clear();
    LevelStartMenu::Close();
}

void LevelStartState::OnTappedToPlay() {
    EventBus<LevelStartEvent>::Emit(this, LevelStartEvent::CurrentLevel());
    GetStateMachine().TransitionToNextState();
    EventBus<BannerRequestedEvent>::Emit(this, {});
}

} // namespace Korvale::Game
