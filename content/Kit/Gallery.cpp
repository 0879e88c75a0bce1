/*
 * Builds a page with a scrolling list of sample controls, and a pop-up offer on a canvas of its
 * own. The offer starts inactive; the Gift button among the samples shows it, and either of its
 * closing buttons hides it again without destroying it. Its coins fly to the icon of the money
 * pill, so the pills must be built before the offer, and the list before the Gift button is looked
 * up.
 */
#include "content/Kit/Gallery.h"

#include <fmt/format.h>

#include "content/Kit/Kit.h"
#include "platform/Data/Assets.h"

namespace Content::Kit {
namespace {

void AddButtons(SceneObject& list) {
    // Six entries in two columns make three rows of 76, which leaves 24 of the 252 for the two
    // gaps.
    SceneObject& grid = AddGrid(list, "Buttons", Sized(0, 252), 2);
    const Place size = Sized(240, 76);
    AddButton(grid, "Continue", size, {.text = "Continue"});
    AddButton(grid, "Buy", size, {kGold, Icons::kCoin, "1.2K"});
    AddAdvertButton(grid, "Claim", size, "Claim x3");
    AddButton(grid, "Collect", size, {kPink, Icons::kHeart, "Collect"});
    AddButton(grid, "Locked", size, {kBlue, Icons::kLock, "Level 12"}).button.SetInteractable(false);
    AddQuietButton(grid, "Decline", Sized(200, 52));

    SceneObject& row = AddRow(list, "RoundButtons", Sized(0, 72));
    AddRoundButton(row, "Sound", Sized(64, 68), Icons::kSound);
    AddIcon(AddRoundButton(row, "Vibration", Sized(64, 68), Icons::kVibration).content, Icons::kOff, Fill(6));
    AddBadge(AddRoundButton(row, "Gift", Sized(64, 68), Icons::kGift, kOrange).object);
    AddButton(row, "Back", Sized(76, 68), {kRed, Icons::kBack});
    // The margins cut the 68 by 72 card down to 50 by 50, so full rounding gives a circle for the
    // radial fill.
    Image& timer = AddPatch(AddCard(row, "Timer", Sized(68, 72), kNight).Object(), "Fill", Fill(9, 8, 9, 14),
                            kGold, kRound);
    timer.fillMethod = FillMethod::Radial;
    timer.fillAmount = 0.7f;
    AddTag(row, "NEW", Sized(72, 32));
}

void AddForms(SceneObject& list) {
    // Three rows of 52 and two gaps of 8 make 172. Across, 242 + 8 + 242 = 492 is just what a view
    // 540 wide leaves after the page margins and the list's padding.
    SceneObject& grid = AddGrid(list, "Forms", Sized(0, 172), 2, 8.0f);
    const Place size = Sized(242, 52);
    const BarParts bar = AddBar(grid, "Bar", Sized(242, 32));
    bar.fill.fillAmount = 0.6f;
    bar.label.SetText("6 / 10");
    AddSlider(grid, "Slider", size).SetValue(0.35f);
    AddCheckBox(grid, "CheckBox", size, "Check box").SetOn(true);
    AddTextField(grid, "TextField", size, "Type here");
    std::vector<std::string> levels;
    // More levels than the 6.5 rows an open list shows, so it has to scroll.
    for (int level = 1; level <= 20; ++level) levels.push_back(fmt::format("Level {}", level));
    AddDropdown(grid, "Dropdown", size).SetOptions(levels);
    AddLabel(grid, "Rich <#FFC732>gold</color> <lowercase>TEXT</lowercase>", size);
}

void AddIcons(SceneObject& list) {
    // No size of its own: the list stretches the width, and `fitsContent` sets the height. Nine
    // icons would need two rows, 2 * 52 + 6 + 2 * 18 = 146.
    SceneObject& card = AddCard(list, "Icons", Sized(0, 0), kNight).Object();
    auto& grid = card.Add<Layout>(Layout::Kind::Grid, 6.0f);
    grid.columns = 8;
    grid.padding = {0, 18};
    grid.fitsContent = true;
    // Read from the folder, so a new picture appears without an entry in `Icons`.
    for (const std::string& name : Assets::List("pictures/icons", ".svg"))
        AddIcon(card, Sprite("icons/" + name), Sized(52, 52));
}

SceneObject& AddOffer(SceneObject& root, const Image& purse) {
    SceneObject& canvas = AddCanvas(root, "Offer", Order::kPopup).SetActive(false);
    const PopupParts popup = AddPopup(canvas, "Popup", {.title = "Treasure!"});
    // The rays and glow reach 44 above the body, which puts their middle 106 below its top, close
    // to the chest's at 104.
    const Place prize = Top({300, 300}, {0, 44});
    AddRays(popup.body, prize);
    AddGlow(popup.body, prize);
    Bob(AddIcon(popup.body, Icons::kChest, Top({160, 160}, {0, -24})).Object());
    AddSparkles(popup.body, Top({220, 180}, {0, -10}));
    AddNote(popup.body, "Open the chest for <#E8790F>250 coins</color> and a chance of a rare egg.",
            BottomStrip(72, 100));
    ParticleImage& coins = AddFlyingIcons(canvas, "Coins", Sized(40, 40), Icons::kCoin, purse.Object());
    AddAdvertButton(popup.body, "Open", Bottom({280, 84}), "Open")
        .button.onClick.Add(coins, &ParticleImage::Play);
    // Sits at the lower edge of the ribbon and bursts on each opening, as that activates the
    // canvas.
    AddConfetti(canvas, Center({100, 20}, {0, 240}));

    const Callback<> close(canvas, [&canvas] { canvas.SetActive(false); });
    AddQuietButton(popup.frame, "NoThanks", Bottom({200, 52}, {0, -72})).button.onClick.Add(close);
    AddCloseButton(popup.frame).button.onClick.Add(close);
    return canvas;
}

} // namespace

void BuildGallery(SceneObject& root) {
    SceneObject& canvas = AddCanvas(root, "Gallery");
    AddPage(canvas, kBlue);
    SceneObject& pills = AddRow(canvas, "Pills", TopStrip(kTopBarHeight));
    const Image& purse = AddPill(pills, "Money", Sized(160, 48), Icons::kCoin, "12.5K").icon;
    AddPill(pills, "Hearts", Sized(160, 48), Icons::kHeart, "340");
    AddPill(pills, "Tickets", Sized(160, 48), Icons::kTicket, "3");

    SceneObject& list = AddList(canvas, "List", Fill(kMargin, kTopBarHeight, kMargin, 0)).content;
    AddButtons(list);
    AddForms(list);
    AddIcons(list);

    SceneObject& offer = AddOffer(root, purse);
    // The path is made of names given in `AddButtons`; renaming the row or the button there breaks
    // this lookup.
    list.Child("RoundButtons/Gift").Get<Button>().onClick.Add(offer, [&offer] { offer.SetActive(true); });
}

} // namespace Content::Kit
