#pragma once

#include "game/Prelude.h"
#include "platform/Scene/Singleton.h"

namespace Korvale::Game {

/// Takes the parts that obstacles shed as its children, and removes each a while later.
class GarbageCan final : public SceneSingleton<GarbageCan> {
private:
    void OnChildrenChanged() override;
};

} // namespace Korvale::Game
