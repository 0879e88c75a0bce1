/*
 * Builds the row of four upgrade cards on the start screen and the notice that they share for an
 * advert that is not ready. Each card joins an upgrade from the settings with an UpgradeButton,
 * whose labels, images and text formats are filled in here. The card's animator chooses which of
 * the stacked footers is seen. A purchase comes back through `onUpgraded`, which sets off the
 * stars and the icon's punch. The notice is made before the cards, because they take its animator.
 */
#include "content/Level/Screens/UpgradePanel.h"

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "content/Kit/Kit.h"
#include "content/Level/Effects.h"
#include "framework/Packages/TalvaneOpsSDK/MessageEvents.h"
#include "game/UI/PanelMarkers.h"
#include "game/UI/UpdateUpgradeButtonVisualsAlways.h"
#include "game/UpgradeSystem/Upgrade.h"
#include "game/UpgradeSystem/UpgradeButton.h"
#include "game/UpgradeSystem/UpgradeSettings.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Audio/Sound.h"
#include "platform/Data/DataNode.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Text/TextLabel.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Image.h"
#include "platform/UI/Label.h"
#include "platform/UI/ParticleImage.h"

namespace Content {
namespace {

using namespace Kit;

// Four cards and three gaps take 4 * 122 + 3 * 8 = 512 units of width, so a fifth card or a wider
// one needs a new look at the row.
const Vector2 kCardSize{122.0f, 190.0f};
constexpr float kCardGap = 8.0f;
constexpr float kFooterHeight = 46.0f;

// A missing upgrade ends the building with an error that names the table, so a card never gets a
// null upgrade. The names asked for in AddUpgradePanel must match the table's.
const Upgrade& UpgradeNamed(std::string_view name) {
    const Upgrade* upgrade = UpgradeSettings::Instance().Find(name);
    if (!upgrade)
        throw DataError(fmt::format("data/tables/Upgrades.json: expected an upgrade named \"{}\"", name));
    return *upgrade;
}

/// One of the card's looks, of which its animator shows one.
Label& AddFooter(SceneObject& face, std::string name, Color color, Sprite icon, std::string text) {
    Image& footer = AddCard(face, std::move(name), BottomStrip(kFooterHeight, 7, 8), color);
    footer.shape = {
        .cornerRadius = 14.0f, .borderWidth = kOutline, .shade = kShade, .lip = 4.0f, .gloss = 0.45f};
    // Of the four footers, just the price is green, so the shine marks the one that is paid with
    // coins.
    footer.shines = color == kGreen;
    AddIcon(footer.Object(), std::move(icon), Left({30, 30}, {7, 2}));
    return AddLabel(footer.Object(), std::move(text), Fill(38, 4, 8, 8));
}

// The four footers are laid on the same strip, one over the other. The price is written to two
// labels, the green footer's and the small pill's, so both are in `priceLabels`.
void AddLooks(UpgradeButton& card, SceneObject& face) {
    card.priceLabels.emplace_back(AddFooter(face, "Price", kGreen, Icons::kCoin, ""));
    AddFooter(face, "Advert", kViolet, Icons::kAdvert, "Free");
    AddFooter(face, "Ticket", kViolet, Icons::kTicket, "Free");
    card.maxDescriptionLabel = AddFooter(face, "Max", kOrange, Icons::kCheck, "");
    card.maxDescriptionFormat = "Max";

    // What it would cost, while an advert or a ticket has to pay.
    const PillParts price = AddPill(face, "Dear", At({0.5f, 1}, {92, 28}, {0, 12}), Icons::kCoin);
    price.label.fontSize = kSmallText;
    price.label.color = Color::Hex(0xFFB3B5);
    card.priceLabels.emplace_back(price.label);
}

// The bar has two fills: its own for the next level, and over it the patch for what has been
// bought.
void AddStageBar(UpgradeButton& card, SceneObject& face) {
    const BarParts bar =
        AddBar(face, "Stages", BottomStrip(24, kFooterHeight + 11, 9), kBlue.WithAlpha(0.35f));
    card.nextLevelFill = bar.fill;
    card.curentLevelFillImage = AddPatch(bar.object, "Bought", Fill(kOutline), kBlue, kRound);
    card.levelLabel = bar.label;
    // The patch was added after the bar's label and would cover it, so the label moves to the last
    // place, which is drawn on top.
    bar.label.Object().SetSiblingIndex(bar.object.ChildCount() - 1);
}

UpgradeButton& AddUpgradeCard(SceneObject& row, std::string name, const Upgrade& upgrade,
                              Animator& notReady) {
    Image& body = AddCard(row, std::move(name), Sized(kCardSize.x, kCardSize.y), kCream);
    body.shape.shadow = 8.0f;
    SceneObject& object = body.Object();
    // The face ends above the card's lip, so what lies on it is placed by the visible front and
    // not by the whole body.
    SceneObject& face = AddElement(object, "Face", Fill(0, 0, 0, body.shape.lip));

    auto& card = object.Add<UpgradeButton>();
    // The card keeps a pointer into the upgrade settings, so the upgrade has to outlive the card.
    card.upgrade = &upgrade;
    card.button = MakeButton(object, &face);
    card.button->greysOut = false;
    card.adNotReadyTextAnimator = notReady;

    Label& title = AddLabel(face, "", TopStrip(26, 9, 10), 19.0f, kInk);
    title.outlineWidth = 0.0f;
    card.upgradeNameLabel = title;
    card.upgradeIconImage = AddIcon(face, {}, TopLeft({60, 60}, {9, -39}));
    card.descriptionLabel = AddLabel(face, "", TopRight({46, 34}, {-7, -52}), 28.0f, kGreen);
    card.descriptionLabel->Object().SetName("Gain");
    // The gain is put in place of {0}, so a gain of 5 reads "+5".
    card.descriptionFormat = "+{0}";
    AddStageBar(card, face);
    AddLooks(card, face);
    card.animator = object.Add<Animator>("screens/UpgradeCard");

    object.Add<AudioSource>(Sound("Purchase"));
    ParticleImage& stars = AddFlyingIcons(object, "Stars", Center({60, 60}, {0, 30}), Icons::kStar);
    stars.size = 26.0f;
    card.onUpgraded.Add(stars, &ParticleImage::Play);
    card.onUpgraded.Add(object, [&icon = card.upgradeIconImage->Object()] {
        // A punch that still runs is ended first, so quick purchases do not pile up punches on one
        // icon.
        Tweens::Kill(icon, true);
        Tweens::PunchScale(icon, Vector3(0.4f), 0.35f, 4);
    });
    return card;
}

// One notice serves all the cards. Its sound hangs on the animator's state, so it is the same
// whichever card brings the notice up.
Animator& AddNotReadyText(SceneObject& panel) {
    SceneObject& notice = AddElement(panel, "NotReady", At({0.5f, 1}, {260, 44}, {0, 54}));
    AddTag(notice, ShowMessageEvent::AD_NOT_READY, Center({230, 44}), kRed).fontSize = kBodyText;
    auto& animator = notice.Add<Animator>("screens/AdNotReady");
    animator.StateEntered("Shown").Add(Playing("Denied"));
    return animator;
}

} // namespace

// Returns the panel because the drag hint watches its scale: an x of 0 counts as no upgrades in
// view, and the hint then grows and moves up.
SceneObject& AddUpgradePanel(SceneObject& screen) {
    SceneObject& panel = AddElement(screen, "Upgrades", BottomStrip(kCardSize.y, kBottomBarHeight + 22.0f));
    panel.Add<StatsPanel>();
    panel.Add<UpdateUpgradeButtonVisualsAlways>();
    SceneObject& row = AddRow(panel, "Cards", Fill(), kCardGap);
    Animator& notReady = AddNotReadyText(panel);

    AddUpgradeCard(row, "DamageUpgrade", UpgradeNamed("Damage"), notReady);
    AddUpgradeCard(row, "FireRateUpgrade", UpgradeNamed("Fire Rate"), notReady);
    AddUpgradeCard(row, "RangeUpgrade", UpgradeNamed("Range"), notReady);

    UpgradeButton& triple = AddUpgradeCard(row, "TripleShotUpgrade", UpgradeNamed("Triple Shot"), notReady);
    // These replace the defaults that AddUpgradeCard and its helpers have set, so they must come
    // after that call. "x3" has no {0}, so the text stays the same whatever the gain.
    triple.levelFormat = "One run";
    triple.descriptionFormat = "x3";
    triple.maxDescriptionFormat = "On";
    triple.nextLevelFill->SetEnabled(false);
    return panel;
}

} // namespace Content
