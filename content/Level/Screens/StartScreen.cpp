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

const Vector2 kHintSize{260.0f, 104.0f};

/// Returns the mark that shows while the switch is off.
SceneObject& AddSwitch(SceneObject& screen, std::string name, float x, Sprite icon, Callback<> onClick) {
    const ButtonParts parts = AddRoundButton(screen, std::move(name),
                                             TopLeft({52, 56}, {x, -kTopBarHeight + 6.0f}), std::move(icon));
    parts.button.onClick.Add(std::move(onClick));
    return AddIcon(parts.content, Icons::kOff, Fill(5)).Object().SetName("Off");
}

void AddSwitches(LevelParts& level, SceneObject& screen) {
    // Not on the screen, because it plays the run's vibrations after the screen has closed.
    auto& switches = level.root.AddChild("Switches").Add<AudioHapticManager>();
    switches.mutedImage = AddSwitch(screen, "SoundSwitch", kMargin, Icons::kSound,
                                    {switches, &AudioHapticManager::OnMuteButtonClicked});
    switches.hapticTurnedOffImage = AddSwitch(screen, "VibrationSwitch", kMargin + 58.0f, Icons::kVibration,
                                              {switches, &AudioHapticManager::OnHapticButtonClicked});
}

/// The wand, the hand and the pet fill the middle of the view. So the hint lies under the thumb, gives way to
/// the upgrades, and moves to the sky when the bottom bar has come too.
void AddDragHint(SceneObject& screen, SceneObject& upgrades, SceneObject& bottomBar) {
    SceneObject& hint = AddElement(screen, "DragHint");
    WhileShown(hint, [&] {
        const bool isAlone = upgrades.LocalScale().x == 0.0f;
        const Place low = Bottom(kHintSize, {0, isAlone ? 110.0f : 12.0f});
        (bottomBar.IsActiveSelf() ? Center(kHintSize, {0, 344}) : low).ApplyTo(hint);
        hint.SetLocalScale(isAlone ? 1.3f : 1.0f);
    });
    Pulse(AddLabel(hint, "Drag to play", TopStrip(42), kButtonText).Object(), 0.04f);
    SceneObject& rail = AddPatch(hint, "Rail", Top({170, 14}, {0, -50}), kCream, kRound).Object();
    rail.Get<Image>().shape.borderWidth = kOutline;
    AddIcon(rail, Icons::kArrowLeft, At({0, 0.5f}, {36, 36}, {-18, 0}));
    AddIcon(rail, Icons::kArrowRight, At({1, 0.5f}, {36, 36}, {18, 0}));
    Sway(AddIcon(rail, Icons::kHand, Center({58, 58}, {6, -22})).Object(), 66.0f);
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
    AddDragHint(screen, AddUpgradePanel(screen), *level.bottomBar);
}

} // namespace Content
