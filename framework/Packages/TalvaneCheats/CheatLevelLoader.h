#pragma once

#include <string>
#include <string_view>

#include "framework/Packages/TalvaneCheats/Prelude.h"
#include "platform/UI/Button.h"
#include "platform/UI/Dropdown.h"

namespace Korvale::Common::Cheat::LevelLoader {

/// The cheat menu's panel for jumping between levels.
class CheatLevelLoader final : public Component {
public:
    Ref<Dropdown> levelsDropdown;
    Ref<TextLabel> levelLoadInfoText;
    /// {0} is the chosen level's name.
    std::string levelLoadInfoTextFormat;
    Ref<Button> reloadCurrentLevelButton;
    Ref<Button> loadNextLevelButton;
    Ref<Button> loadSelectedLevelButton;
    /// Raised before every load that this panel asks for.
    Event<> LevelLoadRequestedAction;

    /// Wires the controls and fills the drop-down.
    void Init();
    void HandleUnSubscription();

    void ReloadCurrentLevel();
    /// Counts the current level as won, with all that a win brings.
    void LoadNextLevel();
    /// Records no completion. The count of levels played becomes the chosen position.
    void LoadSelectedLevel();

    void OnDropdownValueChanged(int newValue);
    void UpdateLevelLoadInfoText(std::string_view s);
};

} // namespace Korvale::Common::Cheat::LevelLoader
