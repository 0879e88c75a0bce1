#pragma once

#include <string>

#include "framework/Utility/ObjectSummary.h"
#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

class Wand;

/// The hands are to show a copy of this wand object.
struct ChangeWandEvent {
    Ref<SceneObject> wand;

    SUMMARY_MEMBERS(wand)
};

/// The wand changed after the level had begun.
struct EvolvedEvent {
    std::string wandName;
    int wandIndex = 0;

    SUMMARY_MEMBERS(wandName, wandIndex)
};

/// The player picked a wand in the wand menu; `isChanged` is false for the one already equipped.
struct PickWandEvent {
    Ref<Wand> wand;
    bool isChanged = false;

    SUMMARY_MEMBERS(wand, isChanged)
};

} // namespace Korvale::Game
