/*
 * Turns the panel's buttons into calls on the active level loader. Each load first raises
 * `LevelLoadRequestedAction`, which `CheatMenu` uses to close itself. The loader is fetched anew
 * for each request, so the panel follows a change of the active one.
 */
#include "framework/Packages/TalvaneCheats/CheatLevelLoader.h"

#include "framework/LevelManagement/LevelServiceLocator.h"
#include "framework/Packages/TalvaneCheats/LevelNames.h"
#include "platform/Text/Format.h"

namespace Korvale::Common::Cheat::LevelLoader {
namespace {

ILevelLoader& Loader() {
    return LevelServiceLocator::Instance().ActiveLoader();
}

} // namespace

void CheatLevelLoader::Init() {
    levelsDropdown->onValueChanged.Add(this, &CheatLevelLoader::OnDropdownValueChanged);
    reloadCurrentLevelButton->onClick.Add(this, &CheatLevelLoader::ReloadCurrentLevel);
    loadNextLevelButton->onClick.Add(this, &CheatLevelLoader::LoadNextLevel);
    loadSelectedLevelButton->onClick.Add(this, &CheatLevelLoader::LoadSelectedLevel);
    levelsDropdown->SetOptions(LevelNames());
    UpdateLevelLoadInfoText(levelsDropdown->SelectedText());
}

void CheatLevelLoader::HandleUnSubscription() {
    levelsDropdown->onValueChanged.Remove(this, &CheatLevelLoader::OnDropdownValueChanged);
    // Removes all listeners of the button, not just this panel's.
    reloadCurrentLevelButton->onClick.Clear();
    loadNextLevelButton->onClick.Clear();
    loadSelectedLevelButton->onClick.Clear();
}

void CheatLevelLoader::ReloadCurrentLevel() {
    // Comes first, so that the menu is closed and time runs again before the load starts.
    LevelLoadRequestedAction();
    Loader().ReloadCurrentLevel();
}

void CheatLevelLoader::LoadNextLevel() {
    LevelLoadRequestedAction();
    // The win is handled before the loader is asked to move on from the level that was won.
    ProgressionManager::Instance().HandleLevelComplete(true);
    Loader().LoadNextLevel();
}

void CheatLevelLoader::LoadSelectedLevel() {
    // With no level to choose, it returns before the event, so the menu stays open.
    if (levelsDropdown->Options().empty()) return;
    LevelLoadRequestedAction();
    // The drop-down's position is passed as the level index: the first option loads index 0.
    Loader().LoadLevelWithIndex(levelsDropdown->Value(), std::nullopt, /*overwriteVirtualIndex=*/true);
}

void CheatLevelLoader::OnDropdownValueChanged(int newValue) {
    UpdateLevelLoadInfoText(levelsDropdown->Options().at(newValue));
}

void CheatLevelLoader::UpdateLevelLoadInfoText(std::string_view s) {
    levelLoadInfoText->SetText(Format(levelLoadInfoTextFormat, s));
}

} // namespace Korvale::Common::Cheat::LevelLoader
