#pragma once

#include "game/Prelude.h"
#include "platform/Rendering/WorldSprite.h"

namespace Korvale::Game {

class Wand;

/// A gate that hands the character the wand it shows.
class UpgradeGate final : public Component {
public:
    Ref<Wand> wand;
    Ref<WorldSprite> sr;

private:
    void OnEdited() override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace Korvale::Game
