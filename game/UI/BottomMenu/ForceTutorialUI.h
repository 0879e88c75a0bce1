#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "framework/PrefsUtils/PrefsEntry.h"
#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/Button.h"

namespace Korvale::Game {

/// The markers that draw the player to the wands tab every few levels, and to the pets tab after a new pet.
class ForceTutorialUI final : public Component {
public:
    Ref<Button> buttonToForceClick;
    Ref<SceneObject> warningImage;
    /// At least 1.
    int showAtEachXLevel = 5;
    Ref<Button> petsButton;
    Ref<SceneObject> petsWarningImage;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { _subscriptions.Clear(); }

    void OnWandsClicked();
    void OnPetsClicked();
    void OnNewPet() { isUserClearedPetsWarning.SetValue(false); }
    void ShowWandMarker();
    void ShowPetsMarker();

    bool isShowCertainWandTutorial = false;
    PrefsEntryBool isUserClearedWandWarning{"IS_CLEARED_WAND_WARNING"};
    PrefsEntryBool isUserClearedPetsWarning{"IS_CLEARED_PETS_WARNING", true};
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
