#pragma once

#include "game/Prelude.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

class PlayerRunController;

/// A belt that changes the character's speed for as long as it stands on it.
class Treadmill final : public Component {
public:
    float speedMultiplier = 1.0f;
    /// Raised with the change of speed as a share of the normal speed.
    Event<float> OnChangeValues;

private:
    void OnEdited() override;
    void OnCreated() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetSpeedFor(const Collider& other, float multiplier);

    Ref<PlayerRunController> _runnerController;
};

} // namespace Korvale::Game
