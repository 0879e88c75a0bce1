#pragma once

#include <vector>

#include "framework/EventBus/Subscriptions.h"
#include "game/Prelude.h"
#include "game/UI/WandListUI/WandItemButton.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Template.h"
#include "platform/Text/Format.h"
#include "platform/Text/TextLabel.h"

namespace Korvale::Game {

/// The marker in the wand list that tells the level at which the newest wand opened.
class WandLevelBar final : public Component {
public:
    Ref<TextLabel> levelText;

    void SetLevel(int lv) { levelText->SetText(ToText(lv)); }
};

/// The list of all wands, the last of the catalogue on top.
class WandMenuUI final : public Component {
public:
    /// Carries a `WandItemButton`.
    Template wandItemButton;
    Ref<SceneObject> content;
    /// Carries a `WandLevelBar`.
    Ref<SceneObject> levelBar;
    int levelBarTargetIndex = 0;

    void CreateWandHierarchy(int amount);
    void ReverseChildren();
    void SetLevelBarPosition();
    void UpdateVisualWithEvent();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    /// In the catalogue's order.
    std::vector<Ref<WandItemButton>> _wandItemButtons;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
