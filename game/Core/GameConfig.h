#pragma once

#include "framework/ModuleManagement/SingletonModule.h"
#include "game/Prelude.h"

namespace Korvale::Game::Core {

struct SharedConfiguration {};

/// The game's own place in the module registry.
class GameConfig final : public SingletonModule<GameConfig> {
public:
    const SharedConfiguration& Shared() const { return _shared; }

private:
    SharedConfiguration _shared;
};

} // namespace Korvale::Game::Core
