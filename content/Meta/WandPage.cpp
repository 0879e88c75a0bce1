/*
 * Builds the wand list: a header that swaps a hint for the stats of a wand, a scrolling list of
 * entries joined by a line, and a marker for the player's level. WandMenuUI receives BuildEntry as
 * the recipe for an entry, so an entry is built without knowing its wand. What depends on the wand
 * is filled in later through onDrawn, which hands over the wand and its status. When the start
 * screen opens, the list is laid out and scrolled to the marker.
 */
#include "content/Meta/WandPage.h"

#include <string>

#include <fmt/format.h>

#include "content/Kit/IdleTween.h"
#include "content/Level/Effects.h"
#include "content/Level/Screens/Screens.h"
#include "content/Meta/MetaKit.h"
#include "game/StateMachine/MainState.h"
#include "game/UI/WandListUI/WandMenuUI.h"
#include "game/UI/WandListUI/WandStatsUI.h"
#include "platform/Text/Format.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Mask.h"

namespace Content {
namespace {

using namespace Kit;

constexpr float kHeaderHeight = 204.0f;
constexpr float kEntryHeight = 132.0f;
constexpr float kEntryGap = 10.0f;
/// The strip left of the cards, in which a line joins the wands.
constexpr float kRailWidth = 84.0f;
constexpr Color kCardColor = Color::Hex(0x7C6BE0);
constexpr Color kEquippedColor = Color::Hex(0x2E7FE0);

// Both states are out of reach. They differ in what is told: a Hidden wand keeps its name and
// damage secret, a Seen one shows them.
bool IsLocked(WandStatus status) {
    return status == WandStatus::Hidden || status == WandStatus::Seen;
}

SceneObject& AddMark(SceneObject& card, const char* name) {
    return AddElement(card, name).SetActive(false);
}

/// Looks like a button, but the whole entry takes the tap. Returns its icon.
Image& AddSign(SceneObject& mark, Color color, Sprite icon, std::string text) {
    // Shares its lower left area with the lock in AddCaptions, so a mark with a sign and the lock
    // should not show together.
    Image& sign = AddCard(mark, "Sign", BottomLeft({176, 48}, {150, 18}), color);
    sign.shape = {
        .cornerRadius = 15.0f, .borderWidth = kOutline, .shade = kShade, .lip = 5.0f, .gloss = 0.5f};
    // The colour doubles as the switch, so any sign made in violet shines. Of the three marks only
    // the advert's is.
    sign.shines = color == kViolet;
    AddLabel(sign.Object(), std::move(text), Fill(46, 4, 10, 9));
    return AddIcon(sign.Object(), std::move(icon), Left({32, 32}, {10, 2}));
}

void AddMarks(WandItemButton& entry, SceneObject& card) {
    entry.adMark = AddMark(card, "AdMark");
    ShowTicketsOn(AddSign(*entry.adMark, kViolet, Icons::kAdvert, "Unlock"));
    entry.equipMark = AddMark(card, "EquipMark");
    AddSign(*entry.equipMark, kBlue, Icons::kArrowUp, "Equip");

    entry.equippedMark = AddMark(card, "EquippedMark");
    // Covers the card's own colour, and comes first so that the rays and the sign lie on top of
    // it.
    AddCard(*entry.equippedMark, "Highlight", Fill(), kEquippedColor);
    AddRays(*entry.equippedMark, Left({150, 150}, {3, 2}), kCream);
    AddSign(*entry.equippedMark, kGreen, Icons::kCheck, "Equipped");
}

/// Turns the plain grey of a wand that is out of reach into a shade of the page.
void AddVeil(WandItemButton& entry, SceneObject& card) {
    SceneObject& veil = AddCard(card, "Veil", Fill(), kNight.WithAlpha(0.85f)).Object();
    entry.onDrawn.Add(veil, [&veil](const Wand&, WandStatus status) { veil.SetActive(IsLocked(status)); });
}

/// The wand's name, its damage, and the level that opens it.
void AddCaptions(WandItemButton& entry, SceneObject& card) {
    // The width is 258 less than the card's, moved 21 to the right. That leaves 129 + 21 = 150 on
    // the left, in line with the signs, and 129 - 21 = 108 on the right, clear of the damage
    // pill's 82 + 14 = 96.
    Label& name = AddLabel(card, "", Place{{0, 1}, {1, 1}, {-258, 42}, {21, -36}}, kButtonText, kWhite,
                           TextAlignment::Left);
    const PillParts damage = AddPill(card, "Damage", TopRight({82, 32}, {-14, -20}), Icons::kDamage);
    damage.label.fontSize = 20.0f;
    SceneObject& lock = AddIcon(card, Icons::kLock, BottomLeft({38, 38}, {150, 25})).Object();
    // A child of the lock, so it disappears with it and needs no switching of its own.
    Label& level = AddLabel(lock, "", Left({170, 34}, {44, 0}), kBodyText, kWhite, TextAlignment::Left);

    entry.onDrawn.Add(entry, [&, damage](const Wand& wand, WandStatus status) {
        const bool isKnown = status != WandStatus::Hidden;
        entry.Object().SetName(fmt::format("Wand{}", wand.wandIndex));
        name.SetText(isKnown ? wand.wandName : "???");
        damage.object.SetActive(isKnown);
        damage.label.SetText("+" + ToText(wand.wandDamage));
        lock.SetActive(IsLocked(status));
        level.SetText(isKnown ? Format("Level {0}", wand.openAtLevel) : "Keep going");
    });
}

void BuildEntry(SceneObject& object) {
    Sized(0, kEntryHeight).ApplyTo(object);
    auto& entry = object.Add<WandItemButton>();
    entry.notKnownSprite = Icons::kQuestion;
    entry.originalColor = kCardColor;

    SceneObject& rail = AddElement(object, "Rail", Left({kRailWidth - 8.0f, kEntryHeight}));
    // One entry and the gap, 132 + 10 = 142. The line is that long and centred 71 below the
    // entry's middle, so it runs from this stop to the next one.
    const float step = kEntryHeight + kEntryGap;
    entry.lineGrayScale = AddPatch(rail, "Line", Center({14, step}, {0, -step * 0.5f}), kGold, 0.0f);
    // Added after the line, so that it covers the line's end.
    AddPatch(rail, "Stop", Center({28, 28}), kCream, kRound).shape.borderWidth = kOutline;
    entry.levelParent = AddElement(rail, "LevelPlace");

    // Begins to the right of the rail. The punch below scales only this part, and the line stays
    // unbroken.
    SceneObject& holder = AddElement(object, "Holder", Fill(kRailWidth, 0, 8, 0));
    entry.background = AddCard(holder, "Card", Fill());
    SceneObject& card = entry.background->Object();
    // Must come before the well, the marks, the icon and the captions: it darkens the card but is
    // meant to lie under all of these.
    AddVeil(entry, card);
    AddPatch(card, "Well", Left({124, 106}, {16, 2}), kInk.WithAlpha(0.35f));
    AddMarks(entry, card);
    entry.icon = AddIcon(card, {}, Left({120, 120}, {18, 3}));
    AddCaptions(entry, card);
    MakeButton(object, &card).onClick.Add(entry, &WandItemButton::OnButtonClicked);

    entry._tween = AddIdleTween(
        holder, [](SceneObject& self) { return Tweens::PunchScale(self, Vector3(0.06f), 0.35f, 5); });
}

SceneObject& AddLevelMarker(SceneObject& parent) {
    // 68 wide, to fit the rail of 84 - 8 = 76.
    Image& disc = AddPatch(parent, "LevelMarker", Center({68, 68}), kOrange, kRound);
    disc.shape = {
        .cornerRadius = kRound, .borderWidth = kOutline, .shade = kShade, .gloss = 0.5f, .shadow = 5.0f};
    AddLabel(disc.Object(), "Level", TopStrip(18, 10, 10), 15.0f);
    disc.Object().Add<WandLevelBar>().levelText =
        AddLabel(disc.Object(), "", BottomStrip(34, 7, 10), kButtonText);
    return disc.Object();
}

/// The hint lies under the panel, and shows while that is closed.
void AddStatsPanel(SceneObject& room, const Callback<>& celebrate) {
    const Place place = TopStrip(kHeaderHeight - 16.0f, 2, kMargin);
    SceneObject& hint = AddStage(room, place, kCardColor);
    AddShowcase(hint, Left({120, 120}, {40, 0}), Icons::kWand);
    AddLabel(hint, "Pick your wand", Fill(190, 34, 16, 100), 34.0f, kGold);
    AddNote(hint, "Tap a wand to equip it and see its power.", Fill(190, 84, 16, 30), 22.0f, kCream);

    SceneObject& panel = AddElement(room, "WandStats", place);
    SceneObject& stage = AddStage(panel, Fill(), kEquippedColor);
    auto& stats = panel.Add<WandStatsUI>();
    stats.wandImage = AddShowcase(stage, Left({156, 156}, {14, 0}), {});
    stats.wandNameText = AddLabel(stage, "", Fill(210, 10, 16, 124), 36.0f, kGold, TextAlignment::Left);
    stats.statsText = AddLabel(stage, "", Fill(250, 62, 16, 14), 27.0f, kWhite, TextAlignment::Left);
    // The icons stand at 10, -23 and -56, just left of the stats text. The step of 33 has to keep
    // pace with the line height of that text, so a new font size there needs a new step here.
    for (float y = 10.0f; const Sprite& icon : {Icons::kDamage, Icons::kRange, Icons::kFireRate}) {
        AddIcon(stage, icon, Left({30, 30}, {210, y}));
        y -= 33.0f;
    }
    stats.onWandChanged.Add(celebrate);
}

} // namespace

State& AddWandPage(LevelParts& level, SceneObject& page, const Callback<>& celebrate) {
    SceneObject& room = AddMetaPage(page, "Wands", kDusk);
    const ListParts list = AddList(room, "WandList", Fill(4, kHeaderHeight, 4, 0), kEntryGap);
    list.content.Get<Layout>().padding.y = 20.0f;
    AddStatsPanel(room, celebrate);

    auto& menu = room.Add<WandMenuUI>();
    menu.wandItemButton = {"Wand", BuildEntry};
    menu.content = list.content;
    // Added after the list and the header so that it lies above them.
    menu.levelBar = AddLevelMarker(room);

    // From the start screen on, so that the list is in place also when it is swiped to.
    level.startScreen->OpenEvent.Add(menu, [&menu, list] {
        if (!menu.IsActiveAndEnabled()) return;
        list.content.Get<Layout>().Arrange();
        list.view.CenterOn(menu.levelBar->Get<RectTransform>());
    });
    return level.flow->Object().Add<MainState>();
}

} // namespace Content
