#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "game/Events/WandEvents.h"
#include "game/Gameplay/Wand/Wand.h"
#include "game/Prelude.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Text/TextLabel.h"
#include "platform/UI/Image.h"

namespace Korvale::Game {

/// The panel with the picked wand's name and numbers. Picking the equipped wand again opens and closes it.
class WandStatsUI final : public Component {
public:
    Ref<TextLabel> wandNameText;
    Ref<TextLabel> statsText;
    Ref<Image> wandImage;
    bool isOpened = false;
    /// Another wand was equipped.
    Event<> onWandChanged;

    void ChangeWand(Sender sender, const PickWandEvent& e);
    /// Grows or shrinks, as `isOpened` says.
    void Handle();
    /// Bounces.
    void HandleOffOn();
    void UpdateStats();

private:
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    Ref<Wand> _wand;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
