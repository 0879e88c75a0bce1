/*
 * Builds the developer menu as two cards in a shared tool frame, one for levels and one for the
 * device. The canvas carries the DebugMenu component, and the buttons hold no logic of their own:
 * their clicks are bound to that component's methods. It is therefore added before the controls
 * that refer to it.
 */
#include "content/Tools/DebugScreen.h"

#include "content/Tools/ToolFrame.h"
#include "framework/DebugMenu/DebugMenu.h"

namespace Content {
namespace {

using namespace Kit;

// Just fits both cards: 158 for two rows, 100 for one and 8 between make 266, while the frame
// leaves 364 - 74 - 22 = 268. Another row needs 58 more.
constexpr float kMenuHeight = 364.0f;

} // namespace

void BuildDebugMenu(SceneObject& canvas) {
    // Above the cheat menu, so that it closes first and restores the time scale that it found.
    canvas.Add<Canvas>(Order::kDeveloper + 1);
    auto& menu = canvas.Add<DebugMenu>();
    menu.pauseGame = true;
    const ToolFrame frame = AddToolFrame(canvas, "Debug", kMenuHeight);
    frame.close.onClick.Add(menu, &DebugMenu::CloseDebugMenu);
    SceneObject& page = AddSections(frame.body, "Page");

    SceneObject& levels = AddSection(page, "Levels", "Level", 2);
    menu.levelDropdown = AddDropdown(levels, "LevelList", Cell(0, 0, 0.5f));
    AddToolButton(levels, "LoadLevel", Cell(0, 0.5f, 1), "Load", kGreen)
        .button.onClick.Add(menu, &DebugMenu::LoadLevelWithIndex);
    AddToolButton(levels, "ReloadLevel", Cell(1, 0, 0.5f), "Reload")
        .button.onClick.Add(menu, &DebugMenu::ReloadCurrentLevel);
    AddToolButton(levels, "WinLevel", Cell(1, 0.5f, 1), "Win and go on")
        .button.onClick.Add(menu, &DebugMenu::LoadNextLevel);

    SceneObject& device = AddSection(page, "Device", "Device", 1);
    AddToolButton(device, "ToggleUI", Cell(0, 0, 0.5f), "Hide or show UI")
        .button.onClick.Add(menu, &DebugMenu::ToggleUI);
    AddToolButton(device, "DeleteSaves", Cell(0, 0.5f, 1), "Delete saved data", kRed)
        .button.onClick.Add(menu, &DebugMenu::DeleteSaves);
}

} // namespace Content
