#pragma once

#include <string>

#include "platform/Engine/Engine.h"

namespace Content {

/// Registers the game's module classes and scenes, and returns what the engine runs to start it.
/// `firstScene` names a scene to start in, in place of the splash screen.
Platform::Startup GameStartup(std::string firstScene = {});

} // namespace Content
