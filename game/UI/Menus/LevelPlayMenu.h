#pragma once

#include "framework/EventBus/EventChannel.h"
#include "framework/EventBus/Subscriptions.h"
#include "framework/MenuManagement/Menu.h"
#include "game/Events/WandEvents.h"
#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Text/TextLabel.h"
#include "platform/Tween/TweenAnimation.h"

namespace Korvale::Game::inline UI {

/// The screen of the run, with the banner that names a new wand.
class LevelPlayMenu final : public Menu<LevelPlayMenu> {
public:
    Ref<SceneObject> evolvePanel;
    Ref<TextLabel> evolveText;
    Ref<TweenAnimation> evolveAnimation;

    void EvolveAnimation();

private:
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void OnEvolved(Sender sender, const EvolvedEvent& event);

    Subscriptions _subscriptions;
};

} // namespace Korvale::Game::inline UI
