#pragma once

#include "framework/Utility/ObjectSummary.h"
#include "game/Prelude.h"

namespace Korvale::Game {

/// Opens or leaves the customization screen.
struct CustomizationSceneHandleEvent {
    bool IsOpen = false;

    SUMMARY_MEMBERS(IsOpen)
};

/// Asks the bottom bar to go to the shop page.
struct OpenStoreEvent {};

} // namespace Korvale::Game
