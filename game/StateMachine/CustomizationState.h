#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "framework/StateMachine/State.h"
#include "game/Events/ShopEvents.h"
#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// Shows the customization screen, and returns to the start screen when that asks to be left.
class CustomizationState final : public State {
public:
    Ref<SceneObject> customizationScene;
    Ref<State> levelStartState;

private:
    void OnEnter() override;
    void OnExit() override;

    void OnSceneHandled(Sender sender, const CustomizationSceneHandleEvent& event);

    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
