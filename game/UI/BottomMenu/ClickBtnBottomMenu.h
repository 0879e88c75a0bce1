#pragma once

#include <string>

#include "framework/EventBus/Subscriptions.h"
#include "framework/StateMachine/StateMachine.h"
#include "game/Prelude.h"
#include "game/UI/BottomMenu/Navigation_Btn.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"

namespace Korvale::Game {

enum class ButtonType { Shop, Pet, Home, Wands, Events };

/// A tab of the bottom bar, which must be its parent. Whether it is locked is decided once for each level.
class ClickBtnBottomMenu final : public Component {
public:
    ButtonType buttonType = ButtonType::Shop;
    Ref<Navigation_Btn> Nav_Btn;
    /// Its place in the bar. It must be right before the tab is enabled.
    int id = 0;
    bool isEnabled = true;
    /// Why it is locked.
    std::string message;
    /// Both may be left out. While it is locked the icon is grey and the mark shows.
    Ref<Image> icon;
    Ref<SceneObject> lockMark;
    Ref<StateMachine> stateMachine;
    /// Negative to stay in the current state.
    int translateToState = 0;
    /// Shown only by the tab that leads to the first state.
    Ref<SceneObject> generalCanvas;
    /// After a press has opened its screen, and after one that the lock refused.
    Event<> onSwitched;
    Event<> onRefused;

    void SwitchMenu();
    void OpenStore();

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    bool IsUnlocked() const;

    Ref<Button> BtnMenu;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
