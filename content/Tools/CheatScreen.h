#pragma once

#include "content/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

/// The template of the cheat menu, with its pages for the game, the adverts and the hidden dev mode.
void BuildCheatMenu(SceneObject& canvas);

} // namespace Content
