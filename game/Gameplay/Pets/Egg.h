#pragma once

#include "game/Gameplay/Pets/Pet.h"
#include "game/Prelude.h"

namespace Korvale::Game {

/// One model of an egg on the track. It lets its pet out when the egg's obstacle is destroyed.
class Egg final : public Component {
public:
    Ref<Pet> pet;

    void OnDamage(float /*percentage*/) {}
    void OnDie();
};

} // namespace Korvale::Game
