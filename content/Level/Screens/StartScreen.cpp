#include "content/Level/Screens/StartScreen.h"

#include <string>
#include <utility>

#include "content/Kit/Kit.h"
#include "content/Level/Screens/Screens.h"
#include "content/Level/Screens/UpgradePanel.h"
#include "content/Tools/DeveloperTools.h"
#include "game/Gameplay/Managers/AudioHapticManager.h"
#include "game/UI/Menus/LevelStartMenu.h"
#include "platform/Audio/Vibrator.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Scene/SceneObject.h"

namespace Content {
namespace {

using namespace Kit;

constexpr float kHintHeight = 352.0f;

/// Returns the mark that shows while the switch is off.
SceneObject& AddSwitch(SceneObject& screen, std::string name, float x, Sprite icon, Callback<> onClick) {
    const ButtonParts parts =
        AddRoundButton(screen, std::move(name), TopLeft({56, 60}, {x, -14}), std::move(icon));
    parts.button.onClick.Add(std::move(onClick));
    return AddIcon(parts.content, Icons::kOff, Fill(5)).Object().SetName("Off");
}

void AddSwitches(LevelParts& level, SceneObject& screen) {
    // Not on the screen, because it plays the run's vibrations after the screen has closed.
    auto& switches = level.root.AddChild("Switches").Add<AudioHapticManager>();
    switches.mutedImage = AddSwitch(screen, "SoundSwitch", kGestureRadius, Icons::kSound,
                                    {switches, &AudioHapticManager::OnMuteButtonClicked});
    switches.hapticTurnedOffImage =
        AddSwitch(screen, "VibrationSwitch", kGestureRadius + 62.0f, Icons::kVibration,
                  {switches, &AudioHapticManager::OnHapticButtonClicked});
}

void AddDragHint(SceneObject& screen) {
    SceneObject& hint = AddElement(screen, "DragHint", Bottom({300, 130}, {0, kHintHeight}));
    Pulse(AddLabel(hint, "Drag to play", TopStrip(44), 34.0f).Object(), 0.04f);
    SceneObject& rail =
        AddPatch(hint, "Rail", Center({216, 14}, {0, -4}), kWhite.WithAlpha(0.55f), kRound).Object();
    AddIcon(rail, Icons::kArrowLeft, At({0, 0.5f}, {40, 40}, {-20, 0}));
    AddIcon(rail, Icons::kArrowRight, At({1, 0.5f}, {40, 40}, {20, 0}));
    Sway(AddIcon(rail, Icons::kHand, Center({72, 72}, {8, -28})).Object(), 84.0f);
}

} // namespace

void AddStartScreen(LevelParts& level) {
    auto& menu = AddScreen<LevelStartMenu>(level, "StartScreen");
    level.startScreen = menu;
    menu.navBar = level.bottomBar;

    // The run starts only from this screen; the play state brings the surface back for steering.
    SceneObject& steering = level.steering->Object();
    menu.OpenEvent.Add(steering, [&steering] { steering.SetActive(true); });
    menu.CloseEvent.Add(steering, [&steering] { steering.SetActive(false); });

    SceneObject& screen = menu.Object();
    AddGestureCorners(screen);
    AddLevelNumber(screen);
    AddSwitches(level, screen);
    AddDragHint(screen);
    AddUpgradePanel(screen);
}

} // namespace Content
