/*
 * Puts together a small playable scene around the upgrade kit: a cart in a round yard, a purse of
 * coins and a row of upgrade cards. The cart's Player is shared by the component that applies
 * upgrades and by the one that steers. On the shop's side, UpgradeManager is given the coins, the
 * upgrades from a table and their cards, all linked by position in the list. Simulated adverts are
 * set up first, then the cart, then the shop.
 */
#include "content/Tools/UpgradeDemoScene.h"

#include "content/Kit/Kit.h"
#include "content/Prelude.h"
#include "content/Publisher/AdsDemoScene.h"
#include "framework/Packages/TalvaneOpsSDK/Simulators/TalvaneAds.h"
#include "framework/Packages/UpgradeSystem/Demo/PlayerController.h"
#include "framework/Packages/UpgradeSystem/Demo/PlayerUpgrades.h"
#include "framework/Packages/UpgradeSystem/ResourceUI.h"
#include "framework/Packages/UpgradeSystem/UpdateUpgradeButtonVisualsAlways.h"
#include "platform/Cameras/Camera.h"
#include "platform/Data/Assets.h"
#include "platform/Rendering/BlobShadow.h"
#include "platform/Rendering/Model.h"
#include "platform/Text/Format.h"

namespace Content {
namespace {

using namespace Kit;
namespace Upgrades = Korvale::Varnel::UpgradeSystem;

// Names the resource both in the shop and in the event that the gift button sends, so the two have
// to stay the same.
constexpr char kResourceName[] = "DemoCoins";
constexpr float kStartingCoins = 200.0f;
constexpr float kGift = 100.0f;
/// How far the cart's middle may go from the yard's.
constexpr float kYardRadius = 5.6f;
constexpr float kAdvertLoadSeconds = 1.0f;
constexpr Vector2 kCardSize{164, 276};

/// In the order of the ids that `PlayerUpgrades` expects.
struct DemoUpgrades {
    std::vector<Upgrades::ScriptableUpgrade> list;

    void Read(const DataNode& node) { list = node.As<std::vector<Upgrades::ScriptableUpgrade>>(); }
};

class KeepInYard final : public Component {
    void OnLateFrame() override {
        // Steps from the yard's middle towards the cart by at most the radius, which leaves a cart
        // inside where it is and pulls one outside back to the rim. At (6, 0, 8), 10 units out, it
        // lands on (3.36, 0, 4.48). Done late in the frame, so that it corrects the movement made
        // earlier in it.
        Object().SetPosition(MoveTowards(Vector3(), Object().Position(), kYardRadius));
    }
};

void AddCart(SceneObject& root) {
    // From 19 up and 17.5 back, a tilt of 52 degrees meets the ground at about z = -2.7, a little
    // before the yard's middle.
    root.AddChild("Camera", {0.0f, 19.0f, -17.5f}).SetLocalEulerAngles({52.0f, 0.0f, 0.0f}).Add<Camera>();
    AddModel(root, "demo/Yard");
    SceneObject& cart = AddModel(root, "demo/Cart").SetLocalEulerAngles({0.0f, 140.0f, 0.0f});
    cart.Add<BlobShadow>(1.3f);
    cart.Add<KeepInYard>();
    auto& player = cart.Add<Upgrades::Demo::Player>();
    // The same Player goes to the upgrades and to the steering below, so a bought upgrade acts on
    // the cart being driven.
    cart.Add<Upgrades::Demo::PlayerUpgrades>().player = player;

    SceneObject& steering = AddCanvas(root, "Steering", Order::kSteering);
    AddElement(steering, "DragArea").Add<Upgrades::Demo::PlayerController>().player = player;
}

void AddPurse(SceneObject& screen, Upgrades::UpgradeResource& coins) {
    // The pill covers -163 to 7 across and the button below 22 to 162, so the pair looks centred.
    // Changing one width means moving both.
    const PillParts pill = AddPill(screen, "Coins", Top({170, 52}, {-78, -92}), coins.GetIcon());
    auto& counter = pill.object.Add<Upgrades::UI::ResourceUI>();
    counter.resource = coins;
    counter.resourceText = pill.label;
    counter.resourceIcon = pill.icon.Object();

    AddButton(screen, "EarnCoins", Top({140, 56}, {92, -91}), {kGold, Icons::kPlus, ToText(kGift), kBodyText})
        .button.onClick.Add([] {
            // The button does not touch the purse itself: it announces a change of 100 for the
            // named resource, with no sender.
            EventBus<Upgrades::ResourceChangeEvent>::Emit(nullptr, {kResourceName, kGift});
        });
}

void AddLevelBar(SceneObject& face, Upgrades::UI::UpgradeButton& card) {
    const BarParts bar = AddBar(face, "LevelBar", TopStrip(20, 142, 14), kGold);
    // The card is given the bar's own fill for the next level and a green patch inside the bar for
    // the level reached.
    card.levelBarParent = bar.object;
    card.nextLevelFill = bar.fill;
    card.curentLevelFillImage = AddPatch(bar.object, "Reached", Fill(kOutline), kGreen, kRound);
}

void AddPrice(SceneObject& face, Upgrades::UI::UpgradeButton& card) {
    const Place place = BottomStrip(50, 8, 10);
    SceneObject& price = AddCard(face, "Price", place, kGreen).Object();
    card.priceLabelsParent = price;
    card.resourceIconGO = AddIcon(price, Icons::kCoin, Left({32, 32}, {14, 3})).Object();
    card.priceLabels = {AddLabel(price, "", Fill(48, 2, 12, 8))};

    const ButtonParts advert = AddAdvertButton(face, "WatchAdvert", place, "Free");
    advert.label.fontSize = kBodyText;
    advert.button.onClick.Add(card, &Upgrades::UI::UpgradeButton::OnRewardedAdButtonClicked);
    // The advert button takes the same place as the price, so it starts hidden and just one of the
    // two shows at first. The card gets both objects to switch between them.
    card.adWatchButtonParent = advert.object.SetActive(false);
}

Upgrades::UI::UpgradeButton& AddUpgradeCard(SceneObject& row, std::string name) {
    Image& body = AddCard(row, std::move(name), Sized(kCardSize.x, kCardSize.y), kCream);
    // The face stops above the card's lip and is passed to MakeButton along with the body, so what
    // belongs on the face must be added to it and not to the body.
    SceneObject& face = AddElement(body.Object(), "Content", Fill(0, 0, 0, body.shape.lip));
    auto& card = body.Object().Add<Upgrades::UI::UpgradeButton>();
    card.button = MakeButton(body.Object(), &face);
    // The card has a dark tint of its own, added last so that it lies over the face, and greying
    // out as well would dim it twice.
    card.button->greysOut = false;
    card.button->onClick.Add(card, &Upgrades::UI::UpgradeButton::OnButtonClick);

    card.upgradeNameLabel = AddNote(face, "", TopStrip(32, 8, 8));
    card.upgradeIconImage = AddIcon(face, {}, Top({64, 64}, {0, -42}));
    // The level and the value share one strip, told apart by their alignment alone, so long texts
    // in both would meet in the middle.
    card.levelLabel = AddNote(face, "", TopStrip(28, 110, 14), kSmallText, kDusk, TextAlignment::Left);
    card.valueText = AddNote(face, "", TopStrip(28, 110, 14), kBodyText, kInk, TextAlignment::Right);
    AddLevelBar(face, card);
    card.descriptionLabel = AddNote(face, "", TopStrip(44, 165, 10), kSmallText);
    // The {0} marks where the number goes, and the tags around it colour that part of the text.
    card.descriptionFormat = "Last step <#004DFF>+{0}</color>";
    card.maxDescriptionLabel = AddLabel(face, "", BottomStrip(100, 20, 10), kBodyText, kGold);
    // Hidden at first, since it overlaps the place of the price and the advert button.
    card.maxDescriptionLabel->Object().SetActive(false);
    AddPrice(face, card);
    card.disableDarkTint =
        AddPatch(body.Object(), "Tint", Fill(), kInk.WithAlpha(0.45f), body.shape.cornerRadius);
    return card;
}

void AddShop(SceneObject& root) {
    SceneObject& shop = root.AddChild("Shop");
    auto& coins = shop.Add<Upgrades::UpgradeResource>();
    coins.resourceName = kResourceName;
    coins.resourceIcon = Icons::kCoin;
    coins.startingValue = kStartingCoins;
    coins.tobeSaved = true;
    auto& manager = shop.Add<Upgrades::UpgradeManager>();
    manager.resources = {coins};

    SceneObject& screen = AddCanvas(root, "Screen");
    AddLabel(screen, "Drag to drive", Top({400, 60}, {0, -20}), kTitleText);
    AddPurse(screen, coins);
    SceneObject& row = AddRow(screen, "Upgrades", BottomStrip(kCardSize.y, 2 * kMargin), 8.0f);
    row.Add<Upgrades::UI::UpdateUpgradeButtonVisualsAlways>();
    // The id counts along with the table, so the order of the entries there decides which upgrade
    // a card sells.
    for (int id = 0; const auto& upgrade : Assets::Load<DemoUpgrades>("tables/UpgradeDemo").list) {
        auto& card = AddUpgradeCard(row, upgrade.name);
        // One card makes no offer, to show the other look of an upgrade that is too dear.
        card.enableRewardedOnInsufficientResource = id != Upgrades::Demo::PlayerUpgrades::CAR_SIZE_UPG_ID;
        // Counted up after the comparison above, which needs the id of this card. The first entry
        // gets 0, the next 1.
        card.upgradeID = id++;
        // The manager is given the address of the table's own entry, not a copy, so the loaded
        // table has to stay in place as long as the manager uses it. Upgrades and buttons are
        // added in pairs to keep their indices equal.
        manager.upgrades.push_back(&upgrade);
        manager.upgradeButtons.emplace_back(card);
    }
}

} // namespace

void BuildUpgradeDemoScene(SceneObject& root) {
    auto& adverts = AddSimulatedAdverts(root.AddChild("Adverts"));
    // Equal limits turn the random wait for an advert into a fixed second.
    adverts.minAdWaitTime = adverts.maxAdWaitTime = kAdvertLoadSeconds;
    AddCart(root);
    AddShop(root);
}

} // namespace Content
