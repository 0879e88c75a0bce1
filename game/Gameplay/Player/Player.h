#pragma once

#include "game/Core/IHitable.h"
#include "game/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// Marks the character, for the track pieces that it touches. Hits do not harm it.
class Player final : public Component, public IHitable {
public:
    /// The height of the character's origin above the road.
    static constexpr float kHeight = 1.91f;

    void OnHit(int /*damage*/) override {}
};

/// A place on the character for developer cheats.
class PlayerCheats final : public Component {};

} // namespace Korvale::Game
