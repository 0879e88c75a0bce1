/*
 * Sets up the hidden ways into the developer menus. A gesture is five taps within two seconds in a
 * top corner: the left one belongs to the debug menu, the right one to the cheat menu. The menus
 * are handed over as templates, not built here. Clear patches over the same corners keep those
 * taps from reaching the screen below, and a frame-rate panel sits on a canvas above both menus.
 */
#include "content/Tools/DeveloperTools.h"

#include "content/Kit/Kit.h"
#include "content/Tools/CheatScreen.h"
#include "content/Tools/DebugScreen.h"
#include "framework/DebugMenu/DebugMenuSecretTrigger.h"
#include "framework/Packages/TalvaneCheats/CheatMenuCreator.h"
#include "framework/Packages/TalvaneCheats/FpsCounterMenu.h"
#include "platform/Engine/Application.h"
#include "platform/Scene/TemplateResources.h"
#include "tools/FrameRateDisplay.h"

namespace Content {
namespace {

using namespace Kit;
using Korvale::Common::Cheat::CheatMenuCreator;
using Pivot = CornerGesture::Pivot;

constexpr int kGestureTaps = 5;
constexpr float kGestureSeconds = 2.0f;

/// A gesture's radius is in screen pixels, so this keeps it in step with the size of the window.
class GestureScaler final : public Component {
public:
    Ref<CornerGesture> gesture;

private:
    // Set again on each frame because the scale changes with the window: at a factor of 2 the 56
    // reference pixels become 112 on screen. The reference must be filled before the first frame,
    // which AddGesture does.
    void OnFrame() override { gesture->radius = kGestureRadius * Canvas::ScaleFactor(); }
};

template <class Gesture>
Gesture& AddGesture(SceneObject& object, Pivot pivot) {
    auto& scaler = object.Add<GestureScaler>();
    auto& gesture = object.Add<Gesture>();
    gesture.pivot = pivot;
    gesture.clickCount = kGestureTaps;
    gesture.duration = kGestureSeconds;
    scaler.gesture = gesture;
    return gesture;
}

void BuildDebugTrigger(SceneObject& object) {
    AddGesture<DebugMenuSecretTrigger>(object, Pivot::TopLeft);
}

void AddFrameRatePanel(SceneObject& root) {
    SceneObject& canvas = AddCanvas(root, "FrameRate", Order::kDeveloper + 2);
    canvas.Add<Korvale::Varnel::Cheats::FpsCounterMenu>();
    auto& display = canvas.Add<Korvale::Tools::FrameRateDisplay>();
    display.panel = AddPatch(canvas, "Panel", Top({200, 22}), kInk.WithAlpha(0.85f), kRound).Object();
    display.label = AddNote(*display.panel, "", Fill(8, 0, 8, 0), 16.0f, kGreen);
}

void AddCornerCover(SceneObject& screen, const Place& place) {
    AddPatch(screen, "GestureCorner", place, kClear).blocksPointer = true;
}

} // namespace

void StartDebugMenu() {
    // Both templates are registered before the trigger is created, so that they can be found by
    // name from the start.
    TemplateResources::Register({DebugMenuSecretTrigger::kTriggerTemplate, BuildDebugTrigger});
    TemplateResources::Register({DebugMenuSecretTrigger::kMenuTemplate, BuildDebugMenu});
    DebugMenuSecretTrigger::CreateInDevelopmentBuild();
}

void AddCheats(SceneObject& root) {
    AddGesture<CheatMenuCreator>(root.AddChild("CheatMenuCreator"), Pivot::TopRight).cheatMenuTemplate = {
        "CheatMenu", BuildCheatMenu};
    AddFrameRatePanel(root);
}

void AddGestureCorners(SceneObject& screen) {
    AddCornerCover(screen, TopRight(Vector2(kGestureRadius)));
    // The left corner is covered in development builds alone, since elsewhere no debug gesture
    // listens there and the patch would just swallow taps.
    if (Application::IsDevelopmentBuild()) AddCornerCover(screen, TopLeft(Vector2(kGestureRadius)));
}

} // namespace Content
