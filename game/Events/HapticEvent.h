#pragma once

#include "framework/Utility/ObjectSummary.h"
#include "game/Prelude.h"
#include "platform/Audio/Haptics.h"

namespace Korvale::Game {

/// Asks for a vibration, which is played unless the player has switched vibration off.
struct HapticEvent {
    HapticPreset preset = HapticPreset::Selection;

    SUMMARY_MEMBERS(preset)
};

} // namespace Korvale::Game
