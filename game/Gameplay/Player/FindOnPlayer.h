#pragma once

#include "game/Core/Tags.h"
#include "game/Prelude.h"
#include "platform/Scene/Scenes.h"

namespace Korvale::Game {

/// The character's component of that class, or null in a scene without a character.
template <class T>
T* FindOnPlayer() {
    const SceneObject* player = FindWithTag(Tags::kPlayer);
    return player ? player->Find<T>() : nullptr;
}

} // namespace Korvale::Game
