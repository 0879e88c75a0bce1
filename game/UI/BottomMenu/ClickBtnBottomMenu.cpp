/*
 * Decides on the first frame whether the tab is unlocked; after that a press either moves the bar
 * and the state machine to its screen or shows a toast with the reason for the lock. OpenStore,
 * which the store event runs on the tab with id 0, raises the button's own click and so passes the
 * same lock check as a tap.
 */
#include "game/UI/BottomMenu/ClickBtnBottomMenu.h"

#include "framework/Core/Exceptions.h"
#include "game/Core/Levels.h"
#include "game/Core/Messages.h"
#include "game/CustomEventSystem/ChristmasEventManager.h"
#include "game/Events/ShopEvents.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "game/Gameplay/Wand/WandManager.h"

namespace Korvale::Game {

void ClickBtnBottomMenu::SwitchMenu() {
    if (!isEnabled) {
        ShowToast(this, message);
        onRefused();
        return;
    }
    Nav_Btn->AnimateButton(id, true);
    // A negative state leaves the state machine alone, but generalCanvas is still hidden below,
    // since only state 0 shows it.
    if (translateToState >= 0 && stateMachine) stateMachine->TransitionAt(translateToState);
    generalCanvas->SetActive(translateToState == 0);
    onSwitched();
}

void ClickBtnBottomMenu::OpenStore() {
    // BtnMenu is empty until OnFirstFrame has run, and a store event that comes before then is
    // ignored.
    if (BtnMenu) BtnMenu->onClick();
}

void ClickBtnBottomMenu::OnEnabled() {
    if (id == 0) _subscriptions.Add<OpenStoreEvent>(this, &ClickBtnBottomMenu::OpenStore);
}

void ClickBtnBottomMenu::OnFirstFrame() {
    Nav_Btn = Object().Parent()->Get<Navigation_Btn>();
    BtnMenu = Object().Get<Button>();
    isEnabled = IsUnlocked();
    if (!isEnabled && icon) icon->grayscale = 1.0f;
    if (lockMark) lockMark->SetActive(!isEnabled);
    BtnMenu->onClick.Add(this, &ClickBtnBottomMenu::SwitchMenu);
}

bool ClickBtnBottomMenu::IsUnlocked() const {
    switch (buttonType) {
        case ButtonType::Shop:
        case ButtonType::Home: return true;
        case ButtonType::Pet: return PetManager::Instance().IsAnyPetCollected();
        // The opening level itself counts as unlocked: with openAtLevel at 10, level 9 is refused
        // and level 10 is let in.
        case ButtonType::Wands: return LevelNumber() >= WandManager::Instance().GetWandAt(1).openAtLevel;
        case ButtonType::Events: return ChristmasEventManager::IsChristmasActiveOnRemoteConfig();
    }
    throw VarnelCommonException::FromArgumentOutOfRange("buttonType", static_cast<int>(buttonType));
}

} // namespace Korvale::Game
