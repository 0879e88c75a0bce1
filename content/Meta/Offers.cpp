/*
 * Builds the reward offers: a wand and a bigger bottle before the run, an egg from the boss, a pet
 * on the success screen, and hearts in the pets' room. AddOfferCard lays out the common card, and
 * AddOfferFrame wires it to a RewardOffer, which reports opening and closing through onHandled and
 * a reward through onGranted. Texts and pictures that depend on what is offered are filled in by
 * onHandled handlers, which run in the order they are added here. The heart offer uses the card
 * alone, with a menu of its own.
 */
#include "content/Meta/Offers.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "content/Level/Effects.h"
#include "content/Level/Screens/Screens.h"
#include "content/Meta/MetaKit.h"
#include "game/UI/Offers/BossPetPopUp.h"
#include "game/UI/Offers/BottleUpgradePopUp.h"
#include "game/UI/Offers/HeartReward.h"
#include "game/UI/Offers/PetPopUp.h"
#include "game/UI/Offers/PotionUpgradeButton.h"
#include "game/UI/WandListUI/Placement.h"
#include "game/UI/WandListUI/WandLevelPopUp.h"
#include "platform/Text/Format.h"

namespace Content {
namespace {

using namespace Kit;

// The positions in AddOfferCard are reckoned from this size and the stage's height, so a change to
// either calls for a look at the rows below the stage.
const Vector2 kFrameSize{450.0f, 616.0f};
constexpr float kStageHeight = 310.0f;
constexpr int kTreatHearts = 100;
/// Seconds in which every offer has shrunk away.
constexpr float kShrinkTime = 0.25f;

// The fixed part of an offer, known when it is built. The name has to differ between offers, as
// the buttons' names are made from it.
struct OfferLook {
    /// Its buttons are "Take<name>" and "Decline<name>".
    const char* name;
    const char* title;
    const char* action;
    Color stage;
};

// References into a finished card. Copying it copies references and not objects, which is why the
// handlers below can capture it by value and still change the real labels.
struct OfferParts {
    SceneObject& frame;
    SceneObject& stage;
    Image& prize;
    Label& title;
    Label& headline;
    Label& note;
    ButtonParts take;
    ButtonParts decline;
};

/// Until it has shrunk away, that is, so that a double tap does not reach what lies below.
void ShowWhileOpen(RewardOffer& offer, SceneObject& object) {
    // Hidden from the start, and shown by the first onHandled that reports an opening.
    object.SetActive(false);
    offer.onHandled.Add(object, [&offer, &object](bool open) {
        if (open) {
            object.SetActive(true);
        } else {
            // The delay runs on the offer, so the offer's own object must not be the one that is
            // hidden here.
            offer.CallAfter(kShrinkTime, [&object] { object.SetActive(false); });
        }
    });
}

/// Its two buttons are still to be wired.
OfferParts AddOfferCard(SceneObject& parent, const OfferLook& look) {
    SceneObject& frame = AddPanel(parent, "Frame", Center(kFrameSize, {0, 56})).Object();
    SceneObject& stage = AddStage(frame, TopStrip(kStageHeight, 48, 22), look.stage);
    // The picture stays empty here; each offer sets it, or passes it on to its component.
    Image& prize = AddShowcase(stage, Center({260, 260}), {});
    // The picture's parent is the showcase, so the rays, the glow and the sparkles pop in along
    // with it.
    PopIn(*prize.Object().Parent(), 0.45f);
    Label& title = AddRibbon(frame, look.title, At({0.5f, 1}, {330, 72}));
    // The stage ends at 48 + 310 = 358 from the top. The headline takes 368 to 414, the note 416
    // to 474, and the button below starts at 616 - 34 - 84 = 498.
    Label& headline = AddLabel(frame, "", TopStrip(46, kStageHeight + 58.0f, 24), 36.0f, kGold);
    Label& note = AddNote(frame, "", TopStrip(58, kStageHeight + 106.0f, 30), 22.0f);

    const ButtonParts take =
        AddAdvertButton(frame, fmt::format("Take{}", look.name), Bottom({300, 84}, {0, 34}), look.action);
    ShowTicketsOn(take.icon);
    const ButtonParts decline =
        AddQuietButton(frame, fmt::format("Decline{}", look.name), Bottom({220, 56}, {0, -80}));
    return {frame, stage, prize, title, headline, note, take, decline};
}

/// Fills `panel`, which the offer scales from nothing to `openScale`.
OfferParts AddOfferFrame(SceneObject& panel, RewardOffer& offer, const OfferLook& look,
                         const Callback<>& celebrate, float openScale = 1.0f) {
    // Starts at nothing, since the offer does the opening by scaling the panel.
    const OfferParts parts = AddOfferCard(panel.SetLocalScale(0.0f), look);
    // Cancels the panel's final scale, so the card ends at its designed size: with an openScale of
    // 1.25 the frame gets 0.8, and 1.25 * 0.8 = 1.
    parts.frame.SetLocalScale(1.0f / openScale);
    parts.take.button.onClick.Add(offer, &RewardOffer::OnWatchAdClicked);
    parts.decline.button.onClick.Add(offer, &RewardOffer::OnNoThanksClikced);
    // Off at first and handed to the offer, which decides when the player may decline.
    offer.noThanksButton = FadeIn(parts.decline.object).SetActive(false);

    offer.onGranted.Add(celebrate);
    ShowWhileOpen(offer, parts.frame);
    // onHandled reports closing as well, and that should make no sound.
    offer.onHandled.Add([](bool open) {
        if (open) Audio::Play(Sound("PopUp"));
    });
    return parts;
}

// For the offers before the run. The component sits on the backdrop's object and scales a child,
// so the backdrop can darken the screen without being scaled itself.
template <class T>
T& AddStartOffer(SceneObject& parent, std::string name) {
    Image& backdrop = AddBackdrop(AddCanvas(parent, std::move(name), Order::kPopup));
    // Disables the image alone. The object stays active, so the offer on it can still run and open
    // itself.
    backdrop.SetEnabled(false);
    T& offer = backdrop.Object().Add<T>();
    offer.popup = AddElement(backdrop.Object(), "Popup");
    return offer;
}

void AddWandOffer(SceneObject& parent, const Callback<>& celebrate) {
    auto& offer = AddStartOffer<WandLevelPopUp>(parent, "WandOffer");
    // Above the bottle offer, when both fall on one level.
    offer.Object().Parent()->Add<UpdateTextSortOrder>();
    const OfferParts parts =
        AddOfferFrame(*offer.popup, offer, {"Wand", "New wand!", "Unlock", Color::Hex(0x2E7FE0)}, celebrate);
    offer.wandImage = parts.prize;
    // The wand is asked for when the offer is handled and not while it is built, as the choice
    // belongs to the offer.
    offer.onHandled.Add(offer, [&offer, parts] {
        const Wand& wand = offer.OfferedWand();
        parts.headline.SetText(wand.wandName);
        parts.note.SetText(
            Format("Start every run with +{0} damage, and shoot faster and further.", wand.wandDamage));
    });
}

void AddBottleOffer(SceneObject& parent, const Callback<>& celebrate) {
    auto& offer = AddStartOffer<BottleUpgradePopUp>(parent, "BottleOffer");
    const OfferParts parts = AddOfferFrame(
        *offer.popup, offer, {"Bottle", "Bigger bottle!", "Upgrade", Color::Hex(0x1F9A80)}, celebrate);
    // The offer writes the headline itself. The note below is fixed and starts in lower case,
    // because it goes on from that headline.
    offer.bottleImage = parts.prize;
    offer.upgradeInfoText = parts.headline;
    parts.note.SetText("drops in every bottle, so your wand evolves sooner.");
}

void AddBottleButton(LevelParts& level, SceneObject& host, const Callback<>& celebrate) {
    Button& tile = AddOfferTile(level.startScreen->Object(), "UpgradeBottle",
                                TopRight(kOfferTileSize, {-12, -150}), Icons::kPotion, "Bigger");
    tile.Object().Add<Animator>("screens/Offer");

    // Not on the start screen: coming back to that would bring back an offer that has been taken.
    auto& offer = host.Add<PotionUpgradeButton>();
    // The tile is on the start screen while the component is on the host, so it is the component
    // that has to be told which button it serves.
    offer.potionUpgradeButton = tile;
    offer.onGranted.Add(celebrate);
}

// Shared by the two pet offers. T must bring kOpenScale, OfferedPet and the fields set below. Here
// the offer sits beside the backdrop and not on it, so hiding the backdrop leaves the offer's
// object active.
template <class T>
std::pair<T&, OfferParts> AddPetOffer(SceneObject& canvas, const OfferLook& look,
                                      const Callback<>& celebrate) {
    SceneObject& backdrop = AddBackdrop(canvas).Object();
    T& offer = AddElement(canvas, "Popup").template Add<T>();
    ShowWhileOpen(offer, backdrop);
    const OfferParts parts = AddOfferFrame(offer.Object(), offer, look, celebrate, T::kOpenScale);
    offer.headerText = parts.title;
    offer.messageText = parts.headline;
    offer.image = parts.prize;

    // Lies over the prize and starts hidden; the offer gets it along with the tag for a pet that
    // is already owned.
    offer.heartsImage =
        Pulse(AddIcon(parts.stage, Icons::kHeart, Center({130, 130}, {100, -70})).Object()).SetActive(false);
    Label& duplicate = AddTag(parts.stage, "Already yours", TopLeft({170, 36}, {12, -14}), kPink);
    // The label's parent is the tag's plate, so switching that hides the text and its background
    // together.
    offer.duplicateInfo = duplicate.Object().Parent()->SetActive(false);
    // Reads the tag's own active flag to tell whether the pet is a duplicate, so the offer must
    // set the tag before it calls onHandled. For a new pet the texts are left as they are.
    offer.onHandled.Add(offer, [&offer, parts] {
        if (!offer.duplicateInfo->IsActiveSelf()) return;
        parts.note.SetText(Format("Swap it for {0} hearts, and make your pets stronger.",
                                  offer.OfferedPet()->DuplicateHearts()));
        parts.take.label.SetText("Get hearts");
    });
    return {offer, parts};
}

void AddEggOffer(LevelParts& level, SceneObject& parent, const Callback<>& celebrate) {
    const auto [offer, parts] =
        AddPetOffer<BossPetPopUp>(AddCanvas(parent, "EggOffer", Order::kPopup),
                                  {"Egg", "Boss beaten!", "Take it", Color::Hex(0x8A3FD0)}, celebrate);
    // Without an offered pet there is no portrait to read, so the plain egg icon stands in.
    offer.onHandled.Add(offer, [&offer = offer, &prize = parts.prize] {
        prize.sprite = offer.OfferedPet() ? offer.OfferedPet()->eggPortrait : Icons::kEgg;
    });
    // Set once, as neither depends on the pet. For a duplicate, the handler in AddPetOffer later
    // replaces the note.
    parts.headline.SetText("A legendary egg!");
    parts.note.SetText("Keep it warm in your pets' room, and a legendary pet will hatch.");
    level.boss->keepEgPopUp = offer.Object();
}

void AddFoundPetOffer(LevelParts& level, const Callback<>& celebrate) {
    // It decides when it is enabled, which is when the success screen opens.
    SceneObject& canvas = AddCanvas(level.successScreen->Object(), "PetOffer", Order::kPopup + 1);
    const auto [offer, parts] =
        AddPetOffer<PetPopUp>(canvas, {"Pet", "New friend!", "Keep it", Color::Hex(0x3E9E62)}, celebrate);
    // Searched for beneath the player, who must therefore have been built with it before the
    // offers are added.
    offer.petParent = level.player->FindInChildren<PlayerPetParent>();
    // Added after the handler in AddPetOffer, and so runs after it. The picture is set in either
    // case, but for a duplicate it returns early, or it would overwrite the note about the hearts.
    offer.onHandled.Add(offer, [&offer = offer, parts = parts] {
        parts.prize.sprite = offer.OfferedPet()->portrait;
        if (offer.duplicateInfo->IsActiveSelf()) return;
        parts.headline.SetText(Format("Keep {0}?", offer.OfferedPet()->petName));
        parts.note.SetText("It will make hearts for you, and fight at your side.");
    });
}

// Returns the tile's object, which the reward keeps as its invitation. The tile opens the popup by
// activating its canvas, and shows the same kTreatHearts that is paid out.
SceneObject& AddTreatButton(SceneObject& roomControls, SceneObject& popup) {
    Button& tile = AddOfferTile(roomControls, "Treat", TopRight(kOfferTileSize, {-12, -46}), Icons::kHeart,
                                Format("+{0}", kTreatHearts));
    tile.onClick.Add(popup, [&popup] { popup.SetActive(true); });
    tile.onClick.Add(Playing("PopUp"));
    return tile.Object();
}

/// It opens only when its button in the pets' room is pressed.
void AddHeartOffer(SceneObject& room, const Callback<>& celebrate) {
    // Inactive until the tile is pressed, which is why the reward and the menu are put on the
    // room: there they work whether the popup is open or not.
    SceneObject& popup = AddCanvas(room, "HeartOffer", Order::kPopup).SetActive(false);
    AddBackdrop(popup);
    const OfferParts parts = AddOfferCard(popup, {"Hearts", "A treat!", "Take it", Color::Hex(0x8A3FD0)});
    PopIn(parts.frame);
    parts.prize.sprite = Icons::kHeart;
    parts.headline.SetText(Format("{0} hearts", kTreatHearts));
    parts.note.SetText("Spend them on levels, and make your pets stronger.");

    auto& reward = room.Add<HeartReward>();
    reward.amount = kTreatHearts;
    // The room's controls are found by name and dereferenced at once, so the room must be complete
    // before this is called.
    reward.invitation = AddTreatButton(*room.FindDescendant("RoomControls"), popup);
    reward.onGranted.Add(celebrate);

    auto& menu = room.Add<RewardedAdMenu>();
    // The listener is the room because the HeartReward was added to it just above.
    menu.rewardListenerGO = room;
    // Closing goes through the menu's event, so neither button has to hide the popup itself.
    menu.OnRewardedAdClosed.Add(popup, [&popup] { popup.SetActive(false); });
    parts.take.button.onClick.Add(menu, &RewardedAdMenu::OnRewardedAdButtonClicked);
    parts.decline.button.onClick.Add(menu, &RewardedAdMenu::OnNoThanksButton);
}

} // namespace

void AddOffers(LevelParts& level, SceneObject& parent, const Callback<>& celebrate) {
    // The wand offer opens a moment after the level has loaded, and must not do so in the run.
    SceneObject& beforeRun = parent.AddChild("StartOffers");
    // Switches off the parent of the wand offer, the bottle offer and the bottle button's
    // component, so one call silences the three.
    level.playScreen->OpenEvent.Add(beforeRun, [&beforeRun] { beforeRun.SetActive(false); });
    AddBottleOffer(beforeRun, celebrate);
    AddWandOffer(beforeRun, celebrate);
    AddBottleButton(level, beforeRun, celebrate);

    // The remaining offers stay outside that parent, since they are needed after the run has begun
    // or in the pets' room.
    AddEggOffer(level, parent, celebrate);
    AddFoundPetOffer(level, celebrate);
    AddHeartOffer(*level.petRoom, celebrate);
}

} // namespace Content
