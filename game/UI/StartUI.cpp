/*
 * Emits TappedToPlayEvent for the first touch alone: exchange sets _isStarted and returns its old
 * value.
 */
#include "game/UI/StartUI.h"

#include <utility>

#include "framework/EventBus/EventBus.h"
#include "game/Events/RunEvents.h"

namespace Korvale::Game {

void StartUI::OnPointerDown(const PointerEvent& /*eventData*/) {
    if (!std::exchange(_isStarted, true)) EventBus<TappedToPlayEvent>::Emit(this, {});
}

} // namespace Korvale::Game
