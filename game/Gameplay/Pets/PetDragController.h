#pragma once

#include "game/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// Lets a touched pet be dragged, and outlines it and the summon area that it could go to.
class PetDragController final : public Component {
public:
    void EnableDragOnSelection();
    void HighlightOnSelection();
    void DisableHighlighOnDeSelection() { Highlight(false, false); }

private:
    void OnCreated() override;

    void Highlight(bool pet, bool summonArea);
};

} // namespace Korvale::Game
