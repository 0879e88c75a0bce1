#include "content/Level/Screens/PlayScreen.h"

#include <string>
#include <utility>

#include "content/Kit/Kit.h"
#include "content/Level/Effects.h"
#include "content/Level/Screens/Screens.h"
#include "game/Gameplay/Managers/GamePauseManager.h"
#include "game/UI/DoubleTripleShootRV.h"
#include "game/UI/Menus/LevelPlayMenu.h"
#include "game/UI/PanelMarkers.h"
#include "platform/Animation/Animator.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/TweenAnimation.h"
#include "platform/UI/Button.h"

namespace Content {
namespace {

using namespace Kit;

constexpr float kBannerStayTime = 1.3f;

void AddEvolveBanner(LevelPlayMenu& menu) {
    SceneObject& banner =
        AddElement(menu.Object(), "EvolveBanner", Top({330, 110}, {0, -136})).SetActive(false);
    banner.Add<EvolveUI>();
    AddGlow(banner, Center({460, 220}, {0, -16}), kGold.WithAlpha(0.7f));
    AddSparkles(banner, Fill(-20));
    menu.evolveText = AddRibbon(banner, "", BottomStrip(68), kBlue);
    AddLabel(banner, "New wand!", TopStrip(38), kButtonText, kGold);
    menu.evolvePanel = banner;

    menu.evolveAnimation = AddFlash(banner, kBannerStayTime, Playing("Evolve"));
}

Button& AddShotOffer(SceneObject& offers, std::string name, Sprite icon, std::string text) {
    Button& tile = AddOfferTile(offers, std::move(name), Right(kOfferTileSize, {-12, -60}), std::move(icon),
                                std::move(text));
    tile.Object().Add<Animator>("screens/Offer");
    return tile;
}

/// It takes no presses, so the one that brings the focus back already steers. It shows the pause itself,
/// which a loss of focus begins only during the run and on the success screen.
void AddPauseNotice(SceneObject& pauser) {
    SceneObject& canvas = AddCanvas(pauser, "Pause", Order::kPopup).SetActive(false);
    AddBackdrop(canvas, 0.82f).blocksPointer = false;
    SceneObject& notice = PopIn(AddElement(canvas, "Notice", Center({460, 260}, {0, 90})));
    AddIcon(notice, Icons::kPause, Top({120, 120}));
    AddLabel(notice, "Paused", TopStrip(80, 124), kHugeText);
    AddLabel(notice, "The game goes on when you are back", BottomStrip(40, 10));
    WhileShown(pauser, [&canvas] { canvas.SetActive(GamePauseManager::Instance().IsPaused()); });
}

} // namespace

void AddPlayScreen(LevelParts& level) {
    auto& menu = AddScreen<LevelPlayMenu>(level, "PlayScreen");
    level.playScreen = menu;
    menu.OpenEvent.Add(*level.bottomBar, [&bar = *level.bottomBar] { bar.SetActive(false); });
    AddLevelNumber(menu.Object());
    AddEvolveBanner(menu);

    // Beside the screens, so that it hears the focus on the success screen too, and also when its buttons
    // have been hidden. The buttons are on the play screen.
    SceneObject& pauser = level.root.AddChild("ShotBoosts");
    auto& boosts = pauser.Add<DoubleTripleShootRV>();
    level.runOffers = AddElement(menu.Object(), "Offers");
    boosts.shooter = level.shooter;
    boosts.doubleShootButton =
        AddShotOffer(*level.runOffers, "DoubleShotOffer", Icons::kDoubleShot, "Double");
    boosts.tripleShootButton =
        AddShotOffer(*level.runOffers, "TripleShotOffer", Icons::kTripleShot, "Triple");
    AddPauseNotice(pauser);
}

} // namespace Content
