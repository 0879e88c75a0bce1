#pragma once

#include <string_view>

#include "game/Prelude.h"
#include "tests/playtest/Driver.h"

namespace Playtest {

using namespace Korvale::Game;

/// Whether the loading bar is gone and the flow state of that class name is current.
bool IsInState(std::string_view state);
void UntilState(Driver& game, std::string_view state, float seconds = Driver::kPatience);

/// Drags on the road until the character heads for that x, or for the edge of where it may go.
/// On the start screen this begins the run. Fails when dragging has no effect.
void Steer(Driver& game, float x);
/// One drag toward that x. Returns whether the character heads for it now.
bool TrySteer(Driver& game, float x);

/// The top corners of the screen, by the hidden menu that each one leads to.
enum class Corner { Debug, Cheats };
/// The quick taps that open that menu, where it is enabled.
void TapCorner(Driver& game, Corner corner);

} // namespace Playtest
