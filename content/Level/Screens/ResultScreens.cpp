/*
 * Builds the two screens that end a run, both on the frame from AddResultFrame. The success screen
 * adds a panel in which an arrow swings over a gauge: the arrow's clip raises an event for a
 * factor, which passes that factor to the arrow component, and MultiplierUI holds the buttons,
 * texts and coins that go with it. What should be heard or seen just at the result hangs on
 * objects that start inactive. Both screens need the menu manager in `level.menus`, and the
 * success screen also needs the money counter in `level.hud`.
 */
#include "content/Level/Screens/ResultScreens.h"

#include <array>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "content/Kit/Kit.h"
#include "content/Level/Effects.h"
#include "content/Level/Screens/Screens.h"
#include "game/UI/Menus/LevelFailMenu.h"
#include "game/UI/Menus/LevelSuccessMenu.h"
#include "game/UI/MultiplierUI.h"
#include "game/UI/RewardedUI.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Audio/Sound.h"
#include "platform/Core/Event.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Text/TextLabel.h"
#include "platform/UI/Image.h"
#include "platform/UI/ParticleImage.h"
#include "platform/UI/RectTransform.h"

namespace Content {
namespace {

using namespace Kit;

/// The end of the run stays faintly in view.
constexpr float kDimming = 0.86f;

/// The arrow's clip swings over zones of this width, and has an event named after each factor.
constexpr float kZoneWidth = 72.0f;
struct Zone {
    int factor = 1;
    Color color;
};
// The row mirrors itself around the highest factor. A new factor here also needs an entry in
// AddGauge's list of events and an event in the arrow's clip.
constexpr std::array<Zone, 5> kZones{{{2, kBlue}, {3, kGreen}, {5, kGold}, {3, kGreen}, {2, kBlue}}};

// This text is both the label on a zone and the name of the clip's event, such as "x3" for 3, so a
// change of format must be made in the clip too.
std::string FactorText(int factor) {
    return fmt::format("x{}", factor);
}

Animator& AddGauge(SceneObject& panel, MultiplierUI& multiplier) {
    const float width = kZoneWidth * kZones.size();
    SceneObject& gauge = AddPatch(panel, "Gauge", Top({width + 10, 66}, {0, -140}), kInk, 20.0f).Object();
    // Centre of the leftmost zone, measured from the middle of the gauge. Five zones of 72 are 360
    // wide, so x starts at (72 - 360) / 2 = -144 and goes on to -72, 0, 72 and 144.
    float x = (kZoneWidth - width) * 0.5f;
    for (const Zone& zone : kZones) {
        // The tile is 3 narrower than its zone, which leaves a gap between neighbours while the
        // zones still meet.
        Image& tile = AddPatch(gauge, "Zone", Center({kZoneWidth - 3, 54}, {x, 0}), zone.color, 14.0f);
        tile.shape.shade = kShade;
        tile.shape.gloss = 0.45f;
        AddLabel(tile.Object(), FactorText(zone.factor), Fill(4), kButtonText);
        x += kZoneWidth;
    }

    SceneObject& holder = AddElement(gauge, "Swing", At({0.5f, 0}, {52, 52}, {0, -14}));
    AddIcon(holder, Icons::kPointer, Fill()).Object().SetName("Arrow");
    auto& arrow = holder.Add<MultiplierArrow>();
    arrow.multiplierUI = multiplier;
    auto& animator = holder.Add<Animator>("screens/MultiplierArrow");
    // Each factor is listed once, although 2 and 3 have two zones. A loop over the zones would
    // subscribe twice to the same event and double its tick.
    for (const int factor : {2, 3, 5}) {
        Event<>& entered = animator.ClipEvent(FactorText(factor));
        entered.Add(arrow, [&arrow, factor] { arrow.MultiplyWith(static_cast<float>(factor)); });
        entered.Add(Playing("Tick"));
    }
    return animator;
}

// The button holds two faces in the same stretch at its left: the offer with the advert sign, and
// the label "Bonus". The offer is among the objects to disable, while the coin and the sum to
// their right are not.
void AddMultiplyButton(SceneObject& panel, MultiplierUI& multiplier) {
    const ButtonParts parts = AddButton(panel, "Multiply", Bottom({330, 84}), {kViolet});
    parts.body.shines = true;
    multiplier.rewardedButton = parts.button;

    SceneObject& offer = AddElement(parts.content, "Offer");
    // The component that swaps the sign goes on the sign's parent, here the offer, and so is
    // switched off with it.
    ShowTicketsOn(AddIcon(offer, Icons::kAdvert, Left({50, 50}, {16, 0})));
    AddLabel(offer, "Get", Left({70, 50}, {72, 0}), 34.0f);
    multiplier.objectsToDisable.emplace_back(offer);

    multiplier.generalCanvas =
        AddLabel(parts.content, "Bonus", Left({126, 50}, {14, 0}), 34.0f, kGreen).Object();
    AddIcon(parts.content, Icons::kCoin, Left({46, 46}, {150, 0}));
    multiplier.moneyText =
        AddLabel(parts.content, "", Fill(202, 8, 14, 8), 38.0f, kGold, TextAlignment::Left);
}

// The panel is returned inactive, so the caller can still attach what should start when it is
// shown.
SceneObject& AddMultiplier(LevelParts& level, SceneObject& body) {
    SceneObject& panel = AddElement(body, "Multiplier").SetActive(false);
    auto& multiplier = panel.Add<MultiplierUI>();

    AddNote(panel, "You collected", TopStrip(30));
    SceneObject& well = AddPatch(panel, "Collected", Top({260, 80}, {0, -38})).Object();
    AddIcon(well, Icons::kCoins, Left({72, 72}, {18, 0}));
    multiplier.collectedMoneyText = AddLabel(well, "", Fill(92, 6, 16, 6), 52.0f, kGold);

    multiplier.animator = AddGauge(panel, multiplier);
    AddMultiplyButton(panel, multiplier);

    const ButtonParts decline = AddQuietButton(panel, "NoThanks", Bottom({220, 56}, {0, -108}));
    FadeIn(decline.object);
    multiplier.nothanksButton = decline.button;
    // Pressed after a watched advert, it would load the next level before the payout.
    multiplier.objectsToDisable.emplace_back(decline.object);

    // The coins fly to the icon in the money counter, found by its path, so AddHud must have run
    // before and the names in that path must stay as they are.
    ParticleImage& coins =
        AddFlyingIcons(panel, "Payout", Bottom({200, 60}), Icons::kCoin, level.hud->Child("Money/Icon"));
    // 24 coins in 0.9 seconds make one about every 0.04 seconds.
    coins.count = 24;
    coins.emitTime = 0.9f;
    coins.playsOnEnable = true;
    coins.onParticleFinished.Add(Playing("Coin"));
    // Behind the sum that they pay.
    coins.Object().SetSiblingIndex(multiplier.rewardedButton->Object().SiblingIndex());
    // With `playsOnEnable` set, switching this object on is what starts the payout.
    multiplier.particleImage = coins.Object().SetActive(false);
    return panel;
}

// The sound starts whenever the object becomes active, so an object that is hidden while the level
// is built stays silent until it is shown.
void PlayWhenShown(SceneObject& object, std::string sound) {
    object.Add<AudioSource>(Sound(std::move(sound))).playWhenEnabled = true;
}

/// The frame of a result, with a large emblem above its ribbon.
PopupParts AddResultFrame(SceneObject& screen, const PopupLook& look, Sprite emblem, Color glow) {
    const PopupParts popup = AddPopup(screen, "Result", look);
    popup.backdrop.color.a = kDimming;
    // The crest's centre lies 78 above the upper edge of a frame of this size: at 220 + 78 = 298
    // for a height of 440, and at 150 + 78 = 228 for 300.
    SceneObject& crest =
        AddElement(popup.object, "Crest", Center({150, 150}, {0, look.size.y * 0.5f + 78.0f}));
    // Taking the frame's place among the siblings moves the frame behind it in the order, so the
    // frame is drawn over the wide rays and the glow.
    crest.SetSiblingIndex(popup.frame.SiblingIndex());
    AddRays(crest, Center({440, 440}), kWhite.WithAlpha(0.3f));
    AddGlow(crest, Center({340, 340}), glow);
    // The bobbing works on the icon and the pop on the crest around it, so the two tweens do not
    // compete for one object.
    Bob(AddIcon(crest, std::move(emblem), Fill()).Object(), 4.0f);
    PopIn(crest, 0.45f);
    popup.frame.Get<RectTransform>().SetAnchoredPosition({0, -24});
    return popup;
}

} // namespace

void AddSuccessScreen(LevelParts& level) {
    auto& menu = AddScreen<LevelSuccessMenu>(level, "SuccessScreen");
    level.successScreen = menu;
    const PopupParts popup = AddResultFrame(menu.Object(), {"Victory!", {440, 440}}, Icons::kTrophy, kGold);

    const ButtonParts next = AddButton(popup.body, "Next", Bottom({240, 76}), {kGreen, {}, "Next"});
    // Menu and RewardedUI share this one button: the menu takes the button itself, RewardedUI the
    // object that carries it.
    menu.toNextLevelButtons = {next.button};
    menu.Object().Add<RewardedUI>().nextButton = next.object;

    // The menu manager wakes every screen once, so the fanfare belongs to what only a win switches on.
    SceneObject& multiplier = AddMultiplier(level, popup.body);
    menu.multiplierMenu = multiplier;
    PlayWhenShown(multiplier, "Success");
    // The confetti sits on the multiplier for the same reason as the fanfare.
    AddConfetti(multiplier, At({0.5f, 1}, {300, 60}, {0, 160}));
}

void AddFailScreen(LevelParts& level) {
    auto& menu = AddScreen<LevelFailMenu>(level, "FailScreen");
    level.failScreen = menu;
    const PopupParts popup =
        AddResultFrame(menu.Object(), {"So close!", {440, 300}, kRed}, Icons::kChest, kRed);
    AddNote(popup.body, "A chest stopped you before the finish line. Shoot it open, or steer around it!",
            TopStrip(110));

    const ButtonParts retry =
        AddButton(popup.body, "Retry", Bottom({250, 80}), {kGreen, Icons::kRetry, "Retry"});
    // The sound hangs on the button, which starts inactive, and not on the screen, which the menu
    // manager wakes once in a lost or won level alike.
    PlayWhenShown(retry.object.SetActive(false), "Fail");
    menu.allRestartButtons = {retry.button};
    menu.Object().Add<RewardedUI>().nextButton = retry.object;
}

} // namespace Content
