/*
 * Builds the widget tree of the pet upgrade panel and hands its pieces to the `PetUpgradeUI` on
 * the panel's own object. The helpers lay out one band after another, from the heading down to the
 * buttons, and store the labels, buttons and images they make in that component's fields. Texts
 * that depend on the shown pet start empty, for the component to fill. Button presses stay unwired
 * here, so the caller connects them through the returned component or by a child's name.
 */
#include "content/Pets/PetPanel.h"

#include <tuple>

#include "content/Kit/Kit.h"

namespace Content {
namespace {

using namespace Kit;
using namespace Korvale::Game;

constexpr float kSide = 18.0f;
constexpr Color kFaintInk = Color::Hex(0x6B5A86);

Color ColorOf(PetType type) {
    return type == PetType::LEGENDARY ? kOrange : (type == PetType::RARE ? kBlue : kGreen);
}

void AddHeading(PetUpgradeUI& ui, SceneObject& panel) {
    ui.nameText = AddRibbon(panel, "", Top({270, 60}, {0, 38}), kPink);
    ui.typeText = AddTag(panel, "", Top({150, 32}, {-58, -39}));
    // The tag is recoloured at each showing, since one panel serves pets of all types. Its image
    // is looked up once, from the label upwards, and captured by reference, so it has to live as
    // long as this handler.
    ui.onShown.Add(ui, [&tag = *ui.typeText->Object().FindInParents<Image>()](const Pet& pet) {
        tag.color = ColorOf(pet.petType);
    });

    SceneObject& level = AddPatch(panel, "Level", Top({108, 32}, {79, -39}), kDusk, kRound).Object();
    AddLabel(level, "Level", Fill(12, 2, 44, 2), kSmallText);
    ui.levelText = AddLabel(level, "", Fill(62, 0, 8, 0), kBodyText, kGold);
}

Label& AddStat(SceneObject& row, Sprite icon, std::string name) {
    SceneObject& well = AddPatch(row, name, Sized(112, 78)).Object();
    AddIcon(well, std::move(icon), TopLeft({36, 36}, {5, -9}));
    // `name` is used twice: the patch takes a copy first, and the caption may then take the string
    // itself. Swapping the two would leave the patch with a moved-from name.
    AddNote(well, std::move(name), BottomStrip(24, 5, 4), kSmallText, kFaintInk);
    return AddLabel(well, "", Fill(42, 8, 4, 32), 28.0f);
}

void AddStats(PetUpgradeUI& ui, SceneObject& panel) {
    // Four wells of 112 and three gaps of 8 make 472, which is the panel's width of 508 less
    // `kSide` on both sides.
    SceneObject& row = AddRow(panel, "Stats", TopStrip(78, 80, kSide), 8.0f);
    ui.attackText = AddStat(row, Icons::kDamage, "Damage");
    ui.fireRateText = AddStat(row, Icons::kFireRate, "Fire Rate");
    ui.distanceText = AddStat(row, Icons::kRange, "Range");
    ui.heartGenerationText = AddStat(row, Icons::kHeart, "Hearts");
}

/// Returns the card, its caption and its description.
std::tuple<SceneObject&, Label&, Label&> AddTrait(SceneObject& row, std::string caption) {
    SceneObject& card = AddCard(row, "Trait", Sized(232, 84)).Object();
    // Braces evaluate from left to right, so the caption is added to the card before the
    // description.
    return {card, AddLabel(card, std::move(caption), TopStrip(26, 9, 12), kSmallText),
            AddLabel(card, "", TopStrip(32, 36, 10), 22.0f, kGold)};
}

void AddTraits(PetUpgradeUI& ui, SceneObject& panel) {
    SceneObject& row = AddRow(panel, "Traits", TopStrip(84, 168, kSide), 8.0f);
    ui.firstTraitText = std::get<2>(AddTrait(row, "First Trait"));

    // The tuple holds references, so `const` covers the tuple and not the card, which can still be
    // given components.
    const auto [card, caption, description] = AddTrait(row, "");
    ui.secondTraitOpenInfoText = caption;
    ui.secondTraitText = description;
    ui.secondTraitGrayScale = card.Add<PanelGroup>();
    ui.secondTraitLockImage = AddIcon(card, Icons::kLock, At({1, 1}, {34, 34}, {-6, -6}));
}

/// Returns the button, and the label of its hearts.
std::pair<Button&, Label&> AddHeartButton(SceneObject& panel, const std::string& verb, const Place& place,
                                          Color color) {
    // The object's name is made from the visible word: "Refund" gives "RefundPet". Rewording the
    // button therefore renames its object too.
    const ButtonParts parts = AddButton(panel, verb + "Pet", place, {color});
    AddLabel(parts.content, verb, TopStrip(30, 6, 8), kBodyText);
    AddIcon(parts.content, Icons::kHeart, Bottom({32, 32}, {-34, 6}));
    return {parts.button,
            AddLabel(parts.content, "", Bottom({84, 34}, {28, 6}), 28.0f, kWhite, TextAlignment::Left)};
}

void AddButtons(PetUpgradeUI& ui, SceneObject& panel) {
    std::tie(ui.refundButton, ui.refundAmountText) =
        AddHeartButton(panel, "Refund", BottomLeft({176, 88}, {kSide, 20}), kBlue);
    std::tie(ui.upgradeButton, ui.upgradeCostText) =
        AddHeartButton(panel, "Upgrade", BottomRight({286, 88}, {-kSide, 20}), kGreen);
    // The groups go onto the buttons' own objects, so both buttons must have been assigned above.
    ui.refundButtonGrayScales = {ui.refundButton->Object().Add<PanelGroup>()};
    ui.upgradeButtonGrayScales = {ui.upgradeButton->Object().Add<PanelGroup>()};
}

} // namespace

PetUpgradeUI& AddPetPanel(SceneObject& parent) {
    SceneObject& panel = AddPanel(parent, "PetPanel", Bottom({508, 372}, {0, 22})).Object();
    auto& ui = panel.Add<PetUpgradeUI>();
    AddHeading(ui, panel);
    AddStats(ui, panel);
    AddTraits(ui, panel);
    AddButtons(ui, panel);
    // This button is kept in no field of the component. `WireStates` finds it by this name as a
    // child of the panel, so both name and parent matter.
    AddRoundButton(panel, "ClosePetInfo", TopRight({56, 60}, {-4, 22}), Icons::kClose, kRed);
    return ui;
}

} // namespace Content
