#include "content/Level/Screens/Screens.h"

#include "content/Level/Screens/PlayScreen.h"
#include "content/Level/Screens/ResultScreens.h"
#include "content/Level/Screens/StartScreen.h"
#include "framework/Basic/Input/SinglePointerRunnerInputHandler.h"
#include "framework/MenuManagement/MenuManager.h"
#include "game/Gameplay/Player/PlayerRunController.h"
#include "game/UI/LevelUI.h"
#include "game/UI/MoneyUI.h"
#include "game/UI/RewardedSkipItIconChanger.h"
#include "game/UI/StartUI.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Canvas.h"

namespace Content {
namespace {

using namespace Kit;

constexpr float kBounce = 0.25f;
constexpr float kBounceDuration = 0.25f;

void AddSteeringSurface(LevelParts& level) {
    SceneObject& canvas = AddCanvas(level.root, "Steering", Order::kSteering).SetActive(false);
    level.steering = canvas.Get<Canvas>();

    // One element takes both, so that the finger that starts the run steers without being lifted.
    SceneObject& surface = AddElement(canvas, "Road");
    surface.Add<StartUI>();
    level.player->Get<PlayerRunController>().singlePointerRunnerInputHandler =
        surface.Add<SinglePointerRunnerInputHandler>();
}

/// The menu manager wakes the start screen once, which shows the bottom bar. This puts it back to sleep, so
/// that its first frame comes after the start state has opened that screen, and so after every manager's.
class HideUntilStart final : public Component {
public:
    Ref<SceneObject> bottomBar;

private:
    void OnCreated() override { bottomBar->SetActive(false); }
};

/// One counter serves all screens. Another that woke after a win would count the level's money twice.
void AddHud(LevelParts& level) {
    level.hud = AddCanvas(level.root, "Hud", Order::kHud);
    const PillParts pill = AddPill(*level.hud, "Money", TopRight({150, 48}, {-kMargin, -20}), Icons::kCoin);
    auto& counter = pill.object.Add<MoneyUI>();
    counter.moneyText = pill.label;
    counter.onMoneyChanged.Add(pill.icon, [&coin = pill.icon.Object()] {
        Tweens::Kill(coin, true);
        Tweens::PunchScale(coin, Vector3(kBounce), kBounceDuration, 4);
    });
}

} // namespace

void AddScreens(LevelParts& level) {
    AddSteeringSurface(level);
    AddHud(level);
    level.bottomBar = AddCanvas(level.root, "BottomBar", Order::kBottomBar).SetActive(false);
    level.menus = level.root.AddChild("Menus").Add<MenuManager>();
    level.menus->Object().Add<HideUntilStart>().bottomBar = level.bottomBar;

    AddStartScreen(level);
    AddPlayScreen(level);
    AddSuccessScreen(level);
    AddFailScreen(level);
}

void AddLevelNumber(SceneObject& screen) {
    Image& plate = AddPatch(screen, "LevelPlate", TopLeft({156, 42}, {kMargin, -23}), kNight.WithAlpha(0.9f));
    plate.shape = {.cornerRadius = kRound, .borderWidth = kOutline, .shade = kShade, .gloss = 0.15f};
    AddLabel(plate.Object(), "", Fill(14, 1, 14, 1), 28.0f).Object().SetName("LevelNumber").Add<LevelUI>();
}

void ShowTicketsOn(Image& playSign) {
    playSign.Object().Parent()->Add<RewardedSkipItIconChanger>().rewardedImage = playSign.Object();
}

Button& AddOfferTile(SceneObject& parent, std::string name, const Place& place, Sprite icon,
                     std::string text) {
    const ButtonParts parts = AddButton(parent, std::move(name), place, {kViolet});
    parts.body.shines = true;
    AddIcon(parts.content, std::move(icon), Top({62, 62}, {0, -10})).Object().SetName("Shot");
    AddLabel(parts.content, std::move(text), BottomStrip(28, 6, 8), 22.0f);
    ShowTicketsOn(AddIcon(parts.content, Icons::kAdvert, At({0, 1}, {40, 40}, {6, -4})));
    parts.object.SetActive(false);
    return parts.button;
}

} // namespace Content
