#pragma once

#include <optional>

#include "game/Gameplay/Finish/Chest.h"
#include "game/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// A place in a row of chests. It holds a plain and a seasonal chest, of which one is shown.
class ChestParent final : public Component {
public:
    Ref<Chest> chestNormal;
    Ref<Chest> chestXmas;
    /// Set for a chest that stands on the track by itself, where no row prepares it.
    std::optional<int> loneHealth;

    void Init(int value, bool isLastChest, int index) {
        chestNormal->Init(value, isLastChest, index);
        chestXmas->Init(value, isLastChest, index);
    }

private:
    void OnCreated() override {
        if (loneHealth) Init(*loneHealth, false, 0);
    }
};

} // namespace Korvale::Game
