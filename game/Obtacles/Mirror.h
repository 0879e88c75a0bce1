#pragma once

#include "game/Prelude.h"
#include "platform/Rendering/MeshRenderer.h"

namespace Korvale::Game {

/// A pane of glass that fades as its obstacle's health falls.
class Mirror final : public Component {
public:
    Ref<MeshRenderer> glass;

    void OnHit(float percentage);
};

} // namespace Korvale::Game
