#pragma once

#include "game/Prelude.h"
#include "platform/Navigation/NavigationSurface.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// Builds the pet room's walkable area before the pets are placed.
class NavigationBaker final : public Component {
private:
    void OnCreated() override { Object().Get<NavigationSurface>().Build(); }
};

} // namespace Korvale::Game
