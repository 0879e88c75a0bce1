#pragma once

#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/UI/PointerHandler.h"

namespace Korvale::Game {

/// The surface whose first touch starts the run.
class StartUI final : public Component, public PointerHandler {
private:
    void OnPointerDown(const PointerEvent& eventData) override;

    bool _isStarted = false;
};

} // namespace Korvale::Game
