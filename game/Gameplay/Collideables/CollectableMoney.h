#pragma once

#include "game/Prelude.h"
#include "platform/Physics/Collider.h"
#include "platform/Rendering/FloatingNumber.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Layer.h"
#include "platform/Scene/Template.h"

namespace Korvale::Game {

/// A coin on the track, which adds to the level's money.
class CollectableMoney final : public Component {
public:
    LayerMask moneyCollectorLayer;
    FloatingNumber floatingMoney;
    /// How far above the coin its number appears.
    float yOffset = 5.0f;
    Template puffParticle;
    Template collectibleParticle;

    int Value() const { return _value; }
    void SetValue(int value) { _value = value; }

private:
    void OnTriggerEnter(Collider& other) override;
    void Vanish();

    int _value = 5;
    bool _isCollected = false;
};

} // namespace Korvale::Game
