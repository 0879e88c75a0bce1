#pragma once

#include <vector>

#include "framework/EventBus/Subscriptions.h"
#include "game/Events/PotionEvents.h"

namespace Korvale::Game {

/// Sends each collected bottle along the side of the track to the next cauldron.
class PotionManager final : public Component {
public:
    /// Only its x counts.
    Ref<SceneObject> potionPath;
    float jumpForce = 2.0f;
    /// Units a second.
    float moveToCauldronSpeed = 35.0f;
    float offsetFromCauldronBeforeJump = 3.0f;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }
    void OnPotionCollected(Sender sender, const PotionCollectedEvent& event);
    void SlideToCauldron(SceneObject& bottle, int units);

    std::vector<Ref<SceneObject>> _cauldrons;
    Ref<SceneObject> _player;
    std::size_t _targetIndex = 0;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
