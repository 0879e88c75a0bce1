#pragma once

#include "framework/Utility/ObjectSummary.h"
#include "game/Prelude.h"

namespace Korvale::Game {

// Requests to the hands' animators. `hash` addresses the parameter.

struct TriggerAnimationEvent {
    int hash = 0;

    SUMMARY_MEMBERS(hash)
};

struct SetFloatAnimationEvent {
    int hash = 0;
    float value = 0.0f;

    SUMMARY_MEMBERS(hash, value)
};

struct SetBoolAnimationEvent {
    int hash = 0;
    bool value = false;

    SUMMARY_MEMBERS(hash, value)
};

struct SetIntAnimationEvent {
    int hash = 0;
    int value = 0;

    SUMMARY_MEMBERS(hash, value)
};

} // namespace Korvale::Game
