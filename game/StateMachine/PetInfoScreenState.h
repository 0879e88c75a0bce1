#pragma once

#include "framework/StateMachine/State.h"
#include "game/Prelude.h"
#include "platform/Core/Event.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tween.h"

namespace Korvale::Game {

/// Shows the deployed pet from close by, with its panel.
class PetInfoScreenState final : public State {
public:
    Ref<SceneObject> petInfoUI;
    Event<> onEnter;
    Event<> onExit;

private:
    void OnEnter() override;
    void OnExit() override;

    void ScalePanel(float scale);

    Tween _scalerTween;
};

} // namespace Korvale::Game
