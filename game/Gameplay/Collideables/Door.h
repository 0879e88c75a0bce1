#pragma once

#include "game/Core/IHitable.h"
#include "game/Gameplay/Collideables/GateData.h"
#include "game/Prelude.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Tween/Tween.h"

namespace Korvale::Game {

class Player;

/// A stat gate: every hit moves its value by one step, and the character that runs through it is given
/// that value by the `IBuffGiver` beside it.
class Door final : public Component, public IHitable {
public:
    const GateData* gateData = nullptr;
    /// The current value, in the units of the stat.
    float initialValue = 0.0f;
    float increaseRateOnHit = 1.0f;
    /// Raised with the shown value.
    Event<float> OnDamage;
    Event<Player&> OnCollideWithPlayer;

    void OnHit(int damage) override;
    float ShownValue() const;

private:
    void OnTriggerEnter(Collider& other) override;
    void Punch(float duration);

    Tween _punchTween;
    bool _isHitEver = false;
};

} // namespace Korvale::Game
