/*
 * Builds the screen that shows the wand, the bottle and the tickets the player holds. The table
 * kGroups drives it: AddGroups makes a tab and a group for each row, and the group calls its row's
 * look function again whenever it is redrawn, so nothing held is cached. ShopMenu switches between
 * the groups. The way in and the way out both wait for an animation: a click starts it, and the
 * clip's "Gone" event makes the actual change. AddShopPage hands the finished scene to the flow
 * state.
 */
#include "content/Meta/ShopPage.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "content/Level/Effects.h"
#include "content/Meta/MetaKit.h"
#include "content/Tools/DeveloperTools.h"
#include "framework/EventBus/EventBus.h"
#include "framework/InterfaceBus/InterfaceBus.h"
#include "game/LiquidSystem/PotionUpgradeManager.h"
#include "game/StateMachine/CustomizationState.h"
#include "game/UI/BottomMenu/BarAnimation.h"
#include "game/UI/Menus/CustomizationMenu.h"
#include "game/UI/Menus/ShopMenu.h"
#include "game/UI/ShopItemVisual.h"
#include "platform/Text/Format.h"

namespace Content {
namespace {

using namespace Kit;

constexpr Color kShopColor = Color::Hex(0x2F8FA8);
constexpr float kTabHeight = 72.0f;
constexpr float kPanelHeight = 316.0f;

/// What a group tells about the thing that the player holds.
struct Holding {
    Sprite picture;
    std::string name;
    std::string amount;
};

// One row of the table below. The title is also built into object names, such as "WandGroup",
// "ShowWand" and "MoreWand", so it should be unique.
struct Group {
    const char* title;
    // A reference and not a copy, so the icon it names must outlive the table.
    const Sprite& icon;
    const char* note;
    // A plain function, called on each redraw, so that a purchase or a spent ticket shows without
    // any notice being sent here.
    Holding (*look)();
    /// The button to where more of it is to be had.
    const char* invitation;
    ButtonType source;
};

Holding HeldWand() {
    const WandManager& wands = WandManager::Instance();
    int owned = 0;
    // Counts the bought wands out of the whole list. The wand shown is the chosen one, whatever
    // the count.
    for (const WandWithHints& entry : wands.wandsList) owned += entry.wand->IsWandBought() ? 1 : 0;
    const Wand& wand = wands.GetWandAt(wands.ChosenIndex());
    return {wand.wandImage, wand.wandName, Format("{0} of {1} wands owned", owned, wands.GetWandAmount())};
}

Holding HeldBottle() {
    const PotionUpgrade& bottle = PotionUpgradeManager::Instance().Current();
    return {bottle.potionSprite, "Potion bottle", Format("Holds {0} drops", bottle.amount)};
}

Holding HeldTickets() {
    // The result is used at once, so a SkipItManager must be on the bus before the tickets group
    // is first shown.
    const int tickets = InterfaceBus<SkipItManager>::Get()->GetNumberOfSkipIts();
    return {Icons::kTicket, "Skip tickets", Format("You have {0}", tickets)};
}

// The order is that of the tabs, and the first row is the group that is open at the start.
const std::array<Group, 3> kGroups{{
    {"Wand", Icons::kWand, "The wand in your hand. Stronger ones open as you level up.", HeldWand,
     "More wands", ButtonType::Wands},
    {"Bottle", Icons::kPotion, "Bigger bottles fill the cauldron sooner, and your wand evolves.", HeldBottle,
     "Find potions", ButtonType::Home},
    {"Tickets", Icons::kTicket, "Each ticket claims a reward without the advert.", HeldTickets, "Win tickets",
     ButtonType::Events},
}};

SceneObject& AddGroup(SceneObject& parent, const Group& group, Image& tab, const BottomBar& bar) {
    SceneObject& object = AddElement(parent, fmt::format("{}Group", group.title)).SetActive(false);
    // Ends 316 + 40 = 356 above the bottom. The panel reaches 44 + 276 = 320 and the ribbon on its
    // upper edge sticks out by half of 68, to 354, so the picture stays clear of both.
    SceneObject& space = PopIn(AddElement(object, "Space", Fill(0, kTabHeight, 0, kPanelHeight + 40.0f)));
    Image& picture = AddShowcase(space, Center({260, 260}), {});

    SceneObject& panel = AddPanel(object, "Panel", Bottom({470, kPanelHeight - 40.0f}, {0, 44})).Object();
    Label& name = AddRibbon(panel, "", At({0.5f, 1}, {320, 68}));
    Label& amount = AddLabel(panel, "", TopStrip(42, 52, 24), 32.0f, kGold);
    AddNote(panel, group.note, TopStrip(62, 98, 28), 22.0f);
    const ButtonParts more = AddButton(panel, fmt::format("More{}", group.title), Bottom({260, 72}, {0, 30}),
                                       {kBlue, {}, group.invitation});
    bar.Link(more.button, group.source);

    auto& visual = object.Add<ShopItemVisual>();
    visual.mainItemImageTarget = picture;
    visual.itemNameText = name;
    auto& item = object.Add<ShopItemEditor>();
    // Runs long after this call has returned. What it captures by reference are components that
    // live on the group's object, so a plain local must not be used in here without being copied.
    WhileShown(object, [&, look = group.look] {
        Holding holding = look();
        item.mainItemImage = std::move(holding.picture);
        item.itemName = std::move(holding.name);
        // Picture and name go to the editor first and take effect together with this call. The
        // amount has no field there and is set directly.
        item.Rebuild();
        amount.SetText(std::move(holding.amount));
    });
    // Hung on the tab and not on the group: a closed group is no longer redrawn, and its tab would
    // stay orange.
    WhileShown(tab.Object(), [&tab, &object] { tab.color = object.IsActiveSelf() ? kOrange : kNight; });
    return object;
}

void AddGroups(ShopMenu& shop, SceneObject& room, const BottomBar& bar) {
    SceneObject& groups = AddElement(room, "Groups");
    SceneObject& row = AddRow(room, "GroupTabs", TopStrip(kTabHeight, 8, kMargin), 8.0f);
    row.Get<Layout>().sharesLength = true;
    for (const Group& group : kGroups) {
        const ButtonParts tab = AddButton(row, fmt::format("Show{}", group.title), Sized(160, 64),
                                          {kNight, group.icon, group.title, kBodyText});
        SceneObject& object = AddGroup(groups, group, tab.body, bar);
        tab.button.onClick.Add(shop, [&shop, &object] { shop.OpenGroup(object); });
    }
    // Child 0 is the group of the first table row, since only groups are added to this parent. The
    // menu must be told which one is on, as the groups were all made switched off.
    shop.currentOpenedGroup = groups.Child(0).SetActive(true);
}

void AddShopDoor(const BottomBar& bar) {
    Button& button = bar.AddDoor(ButtonType::Shop, "See what you carry", "Open");
    SceneObject& object = button.Object();
    auto& opener = object.Add<OpenShopButton>();
    button.onClick.Add(opener, &OpenShopButton::OnButtonClicked);

    // Passes the animator's clip event on to two listeners, in this order: the opener first, then
    // the bus event that tells the rest of the game.
    auto& relay = object.Add<SendEvent>();
    object.Add<Animator>("screens/ShopButton").ClipEvent("Gone").Add(relay, &SendEvent::InvokeEvent1);
    relay.Event1.Add(opener, &OpenShopButton::OpenShopWithAnimation);
    relay.Event1.Add(relay, [&relay] { EventBus<OpenStoreEvent>::Emit(&relay, {}); });
}

} // namespace

State& AddShopPage(LevelParts& level, const BottomBar& bar) {
    // Both layers start off and are switched separately: the scene is given to the flow state, the
    // screen to the list of menus.
    SceneObject& scene = AddElement(bar.PageOf(ButtonType::Shop), "ShopScene").SetActive(false);
    SceneObject& screen = AddElement(AddMetaPage(scene, "", kShopColor), "ShopScreen").SetActive(false);
    level.menus->menus.emplace_back(screen.Add<CustomizationMenu>());

    auto& shop = screen.Add<ShopMenu>();
    AddGroups(shop, AddElement(screen, "Shelf"), bar);
    AddRoundButton(screen, "LeaveShop", TopLeft({52, 56}, {kGestureRadius, kTopBarHeight - 20.0f}),
                   Icons::kBack)
        .button.onClick.Add(shop, &ShopMenu::OnButtonClicked);
    AddLabel(screen, "Your gear", TopLeft({220, 56}, {kGestureRadius + 64.0f, kTopBarHeight - 16.0f}),
             kTitleText, kWhite, TextAlignment::Left);
    // The way back mirrors the door: the button tells the menu, and the start menu opens only when
    // the clip reports "Gone".
    screen.Add<Animator>("screens/Shop")
        .ClipEvent("Gone")
        .Add(shop, &ShopMenu::OpenLevelStartMenuWithAnimation);
    AddShopDoor(bar);

    auto& state = level.flow->Object().Add<CustomizationState>();
    state.customizationScene = scene;
    // Taken over as it is now, so the start state must have been set on the level before this page
    // is added.
    state.levelStartState = level.startState;
    return state;
}

} // namespace Content
