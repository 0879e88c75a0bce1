#pragma once

#include "game/Portal/Portal.h"
#include "game/Prelude.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// The trigger by which a portal is entered. It closes behind the character.
class EntrancePortal final : public Component {
public:
    Ref<Portal> portal;

private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace Korvale::Game
