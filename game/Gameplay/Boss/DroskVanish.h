#pragma once

#include "framework/EventBus/EventBus.h"
#include "game/Events/BossEvents.h"
#include "game/Prelude.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// The trigger in front of the villain that makes it leave.
class DroskVanish final : public Component {
private:
    void OnTriggerEnter(Collider& /*other*/) override { EventBus<VanishEvent>::Emit(this, {}); }
};

} // namespace Korvale::Game
