#pragma once

#include "framework/Packages/UpgradeSystem/Demo/Player.h"
#include "platform/UI/PointerHandler.h"

namespace Korvale::Varnel::UpgradeSystem::Demo {

/// Drives the demo's cart the way that a finger is dragged from where it came down on this element.
class PlayerController final : public Component, public PointerHandler {
public:
    Ref<Player> player;
    /// The pixels that a drag must exceed.
    float axis = 10.0f;

private:
    void OnDrag(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& /*eventData*/) override { _hasInput = false; }
    void OnFrame() override;

    Vector3 _direction;
    bool _hasInput = false;
};

} // namespace Korvale::Varnel::UpgradeSystem::Demo
