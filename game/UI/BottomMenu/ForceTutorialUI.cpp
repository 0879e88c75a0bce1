/*
 * Shows two warning markers, each hidden by a press on its button and each with a stored flag that
 * remembers the press. The wands marker also depends on the level, which is read once on creation.
 */
#include "game/UI/BottomMenu/ForceTutorialUI.h"

#include "game/Core/Levels.h"
#include "game/Core/StoredDefault.h"
#include "game/Events/PetEvents.h"

namespace Korvale::Game {

void ForceTutorialUI::OnCreated() {
    const int level = LevelNumber();
    // With the default of 5, levels 5, 10 and 15 qualify. The first test keeps out level 0, whose
    // remainder is 0 as well.
    isShowCertainWandTutorial = level >= showAtEachXLevel && level % showAtEachXLevel == 0;
    // Every level between two marker levels arms the marker again.
    if (level >= showAtEachXLevel && (!isUserClearedWandWarning.HasValue() || !isShowCertainWandTutorial))
        isUserClearedWandWarning.SetValue(false);
    ShowWandMarker();

    ShowPetsMarker();
    // A new pet lowers the stored flag without redrawing, so the marker appears when the component
    // is next created.
    _subscriptions.Add<NewPetAcquiredEvent>(this, &ForceTutorialUI::OnNewPet);
}

void ForceTutorialUI::OnEnabled() {
    buttonToForceClick->onClick.Add(this, &ForceTutorialUI::OnWandsClicked);
    petsButton->onClick.Add(this, &ForceTutorialUI::OnPetsClicked);
}

void ForceTutorialUI::OnDisabled() {
    buttonToForceClick->onClick.Remove(this, &ForceTutorialUI::OnWandsClicked);
    petsButton->onClick.Remove(this, &ForceTutorialUI::OnPetsClicked);
}

void ForceTutorialUI::OnWandsClicked() {
    // Stored before the redraw, because ShowWandMarker reads the flag back.
    isUserClearedWandWarning.SetValue(true);
    ShowWandMarker();
}

void ForceTutorialUI::OnPetsClicked() {
    isUserClearedPetsWarning.SetValue(true);
    ShowPetsMarker();
}

void ForceTutorialUI::ShowWandMarker() {
    warningImage->SetActive(isShowCertainWandTutorial && !isUserClearedWandWarning.Value());
}

void ForceTutorialUI::ShowPetsMarker() {
    petsWarningImage->SetActive(!ReadOrStoreDefault(isUserClearedPetsWarning));
}

} // namespace Korvale::Game
