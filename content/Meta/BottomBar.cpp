/*
 * Builds the bottom bar, the row of five pages that slides above it, and the doors that cover a
 * page until its tab is pressed. AddBottomBar makes the pages and the tabs first and stores them
 * in a BottomBar, then ties the scroll row and the navigation to each other, and after that adds
 * markers and doors, which look up tabs and pages in it. A press on a tab, or on a button linked
 * to one, leads through onSwitched to the removal of that page's door, while other doors come
 * back. The struct holds only references, so callbacks keep copies of it.
 */
#include "content/Meta/BottomBar.h"

#include <string>

#include <fmt/format.h>

#include "content/Level/Effects.h"
#include "content/Level/Screens/Screens.h"
#include "content/Meta/MetaKit.h"
#include "game/Core/Tags.h"
#include "game/UI/BottomMenu/BarAnimation.h"
#include "game/UI/BottomMenu/ForceTutorialUI.h"
#include "game/UI/BottomMenu/ScreenSize.h"
#include "platform/UI/ScrollView.h"

namespace Content {
namespace {

using namespace Kit;

// Serves both as an index into the tabs and as the number of pages that lie to the left of the
// home page.
constexpr int kHome = static_cast<int>(ButtonType::Home);
constexpr int kPageCount = BottomBar::kTabCount;
/// Reference pixels a second.
constexpr float kFlingSpeed = 600.0f;

// The title is more than a caption: the names of the tab, the page and the button on the door are
// made from it, as in "PetsTab", "PetsPage" and "GoPets".
struct TabLook {
    const char* title;
    const Sprite& icon;
    Color page;
    const char* whyLocked;
};

// Indexed by ButtonType cast to a number, so the order must follow that enum. The shop and the
// home tab have no reason to be locked, and so no message.
const std::array<TabLook, BottomBar::kTabCount> kTabs{{
    {"Shop", Icons::kShop, Color::Hex(0x2F8FA8), ""},
    {"Pets", Icons::kPaw, Color::Hex(0x3E9E62), "Find a pet to open"},
    {"Home", Icons::kHome, kDusk, ""},
    {"Wands", Icons::kWand, kDusk, "Reach a higher level to open"},
    {"Events", Icons::kGift, kDusk, "No event right now"},
}};

// Anchors for one fifth of the parent's width at its full height: id 2 spans 0.4 to 0.6. The tabs,
// the captions and the highlight share it, and the pages take their left edge from it.
Place SlotOf(int id) {
    const auto share = [](int edge) { return static_cast<float>(edge) / kPageCount; };
    return {{share(id), 0}, {share(id + 1), 1}};
}

/// The scroll view is a line along the bottom, with its pages standing on it. That way it takes only the
/// presses that a page blocks, and the road and the pets' room stay within reach.
ScrollPages& AddPageRow(SceneObject& canvas, BottomBar& bar) {
    AddElement(canvas, "Screen").SetTag(Tags::kCanvasScreen);
    SceneObject& row = AddElement(canvas, "PageRow", BottomStrip(0));
    const Vector2 screen = Canvas::Size();
    // The anchors run from 0 to 5, which makes the content five rows wide and without height. It
    // starts shifted left by two screens, so on a canvas 720 wide it lies at -1440 and the home
    // page is in view.
    SceneObject& content =
        AddElement(row, "Pages", {{0, 0}, {kPageCount, 0}, {}, {-screen.x * kHome, 0}, {0, 0}});
    for (int id = 0; Ref<SceneObject> & page : bar.pages) {
        // A fifth of a content five screens wide is one screen, so page 3 begins three screens in.
        // Both anchors are the same point, which lets the size be that of the screen and not a
        // stretch of the flat content.
        const Vector2 corner = SlotOf(id).anchorMin;
        page = AddElement(content, fmt::format("{}Page", kTabs.at(static_cast<std::size_t>(id++)).title),
                          {corner, corner, screen, {}, {0, 0}});
        page->Add<ScreenSize>();
    }

    auto& view = row.Add<ScrollView>(Axis::Horizontal);
    view.content = content.Get<RectTransform>();
    auto& pages = row.Add<ScrollPages>();
    // The scroll view reports the drags and ScrollPages handles them, so it needs the view as well
    // as the two events below.
    pages.ScrollSwitchFrames = view;
    pages.pageCount = kPageCount;
    pages.pageIndex = kHome;
    pages.velocityTh = kFlingSpeed;
    view.onBeginDrag.Add(pages, &ScrollPages::onBeginDrag);
    view.onEndDrag.Add(pages, &ScrollPages::OnEndDrag);
    return pages;
}

// Makes one tab and appends it to the navigation. Call it in the order of the ids, since the
// button and its title are appended to parallel lists and found again by position.
ClickBtnBottomMenu& AddTab(LevelParts& level, Navigation_Btn& navigation, int id) {
    const TabLook& look = kTabs.at(static_cast<std::size_t>(id));
    SceneObject& object = AddElement(navigation.Object(), fmt::format("{}Tab", look.title), SlotOf(id));
    SceneObject& face = AddElement(object, "Face");
    MakeButton(object, &face);
    navigation.targetBtn.emplace_back(object.Get<RectTransform>());
    navigation.TitleMenu.emplace_back(look.title);

    auto& tab = object.Add<ClickBtnBottomMenu>();
    tab.buttonType = static_cast<ButtonType>(id);
    tab.id = id;
    tab.message = look.whyLocked;
    tab.stateMachine = level.flow;
    // Home enters the flow's first state. The others hold -1, for no state, until Lead gives them
    // one.
    tab.translateToState = id == kHome ? 0 : -1;
    tab.generalCanvas = level.startScreen->Object();
    tab.onSwitched.Add(Playing("Whoosh"));
    tab.onRefused.Add(Playing("Denied"));

    tab.icon = AddIcon(face, look.icon, Center({54, 54}, {0, 10}));
    // A child of the icon, so that it moves and scales with it.
    tab.lockMark =
        AddIcon(tab.icon->Object(), Icons::kLock, At({1, 0}, {28, 28}, {-4, 10})).Object().SetActive(false);
    auto& animator = face.Add<Animator>("screens/Tab");
    for (const char* state : {"Closed", "Opened"}) animator.AddBehaviour<EndEvent>(state);
    return tab;
}

Navigation_Btn& AddTabs(LevelParts& level, BottomBar& bar) {
    Image& back = AddPatch(*level.bottomBar, "Bar", BottomStrip(kBottomBarHeight), kNight, 0.0f);
    back.shape.shade = Color::Hex(0xA8A0C8);
    // Takes the presses that fall between the tabs, so that they do not reach what lies behind the
    // bar.
    back.blocksPointer = true;
    AddPatch(back.Object(), "Edge", TopStrip(kOutline), kInk, 0.0f);
    AddPatch(back.Object(), "Rim", TopStrip(kOutline, kOutline), kDusk, 0.0f);

    // Below the highlight, which slides over them with a title of its own.
    for (int id = 0; const TabLook& look : kTabs) {
        AddLabel(AddElement(back.Object(), "Caption", SlotOf(id++)), look.title, BottomStrip(22, 7, 6),
                 kSmallText, Color::Hex(0xC9C0F2));
    }

    // Added after the captions and before the tabs, as later siblings are drawn on top: it hides
    // the caption beneath it but not the icons.
    SceneObject& highlight = AddElement(back.Object(), "Highlight", SlotOf(kHome));
    Image& plate = AddCard(highlight, "Plate", Fill(0, -10, 0, -24), kOrange);
    plate.shape = {.cornerRadius = 22.0f, .borderWidth = kOutline, .shade = kShade, .gloss = 0.5f};

    auto& navigation = AddElement(back.Object(), "Tabs").Add<Navigation_Btn>();
    navigation.ParentBtn = navigation.Object();
    navigation.ButtonBg = highlight.Get<RectTransform>();
    navigation.TitleButtonBg = AddLabel(highlight, "", BottomStrip(28, 5, 8));
    for (int id = 0; Ref<ClickBtnBottomMenu> & tab : bar.tabs) tab = AddTab(level, navigation, id++);
    return navigation;
}

// Hands the tutorial the wand and pet tabs with a hidden badge for each. The tabs must exist by
// now, because the badges become their children.
void AddMarkers(SceneObject& host, const BottomBar& bar) {
    auto& markers = host.Add<ForceTutorialUI>();
    markers.buttonToForceClick = bar.TabOf(ButtonType::Wands).Object().Get<Button>();
    markers.warningImage = bar.AddMarker(ButtonType::Wands, "WandsMarker");
    markers.petsButton = bar.TabOf(ButtonType::Pet).Object().Get<Button>();
    markers.petsWarningImage = bar.AddMarker(ButtonType::Pet, "PetsMarker");
}

// A door is opened by hiding it. After a press on Pets, the pets' door is off and the home page's
// door is on, ready for a swipe back. Pages without a child named "Door" are passed over.
void OpenOnlyDoorOf(const BottomBar& bar, ButtonType type) {
    for (const Ref<SceneObject>& page : bar.pages) {
        if (SceneObject* door = page->FindChild("Door")) door->SetActive(page.Get() != &bar.PageOf(type));
    }
}

Button& AddGoButton(SceneObject& door, ButtonType type, const Place& place, const char* invitation) {
    const std::string name = fmt::format("Go{}", kTabs.at(static_cast<std::size_t>(type)).title);
    const ButtonParts parts = AddButton(door, name, place, {kGreen, {}, invitation});
    parts.body.shines = true;
    return parts.button;
}

/// Unlike the other doors it is clear, and shows the road that it leads back to.
void AddHomeDoor(const BottomBar& bar) {
    // Starts inactive, since the home page is the one shown first and its own state is running.
    // The name "Door" is what OpenOnlyDoorOf looks for.
    SceneObject& door = FadeIn(AddElement(bar.PageOf(ButtonType::Home), "Door")).SetActive(false);
    // Invisible, yet it stops presses from falling through to the scene while the door is there.
    AddPatch(door, "Glass", Fill(), kClear).blocksPointer = true;
    // Covers the whole view between the two bars, so a press on the road leads home just as the
    // button in the panel does.
    bar.Link(MakeButton(AddElement(door, "RoadView", Fill(0, kTopBarHeight, 0, kBottomBarHeight))),
             ButtonType::Home);
    AddLevelNumber(door);
    SceneObject& panel = AddPanel(door, "Panel", Bottom({420, 190}, {0, kBottomBarHeight + 30.0f})).Object();
    AddNote(panel, "Ready for the road?", TopStrip(44, 20, 24), kButtonText);
    bar.Link(AddGoButton(panel, ButtonType::Home, Bottom({280, 80}, {0, 32}), "Let's go"), ButtonType::Home);
}

} // namespace

void BottomBar::Lead(ButtonType type, State& state) const {
    ClickBtnBottomMenu& tab = TabOf(type);
    // The state's index is the list's size before it is appended: with four states there, the tab
    // gets 4. Swapping these two lines would point it one past the end.
    tab.translateToState = static_cast<int>(tab.stateMachine->states.size());
    tab.stateMachine->states.emplace_back(state);
}

void BottomBar::Link(Button& button, ButtonType type) const {
    Button& tab = TabOf(type).Object().Get<Button>();
    // Runs the tab's own click instead of changing the state directly, so a linked button goes
    // through the same handling as the tab, locked or not.
    button.onClick.Add(tab, [&tab] { tab.onClick(); });
}

SceneObject& BottomBar::AddMarker(ButtonType type, const char* name) const {
    return AddBadge(TabOf(type).Object(), name, {-24, -16}).SetActive(false);
}

Button& BottomBar::AddDoor(ButtonType type, const char* caption, const char* invitation) const {
    const TabLook& look = kTabs.at(static_cast<std::size_t>(type));
    SceneObject& door = FadeIn(AddElement(PageOf(type), "Door"));
    SceneObject& room = AddMetaPage(door, look.title, look.page);
    Image& emblem = AddShowcase(room, Center({220, 220}, {0, 110}), look.icon);
    SceneObject& lock = AddIcon(emblem.Object(), Icons::kLock, BottomRight({104, 104}, {14, -10})).Object();
    Label& label = AddLabel(room, caption, Center({480, 44}, {0, -90}), kButtonText);
    Button& go = AddGoButton(room, type, Center({280, 84}, {0, -180}), invitation);

    // The captured references name scene objects, which outlast this call. The caption is a local
    // pointer and is therefore copied, and the tab is held as a Ref so that its loss can be
    // noticed.
    WhileShown(door, [&, caption, tab = Ref<ClickBtnBottomMenu>(TabOf(type))] {
        // A tab can be taken off the bar.
        if (!tab) return;
        // While the tab is locked, the picture is grey under a lock, the button is gone and the
        // tab's message replaces the caption. The state is read from the tab each time, so
        // unlocking it needs no further call here.
        emblem.grayscale = tab->isEnabled ? 0.0f : 1.0f;
        lock.SetActive(!tab->isEnabled);
        go.Object().SetActive(tab->isEnabled);
        label.SetText(tab->isEnabled ? caption : tab->message);
    });
    return go;
}

BottomBar AddBottomBar(LevelParts& level, SceneObject& host) {
    BottomBar bar;
    // Below the bar's canvas, so that they come and go with it.
    ScrollPages& pages = AddPageRow(AddCanvas(*level.bottomBar, "PageCanvas", Order::kScreen + 5), bar);
    // Must follow the pages and come before the markers and doors, which dereference the tabs
    // stored in the bar. The row and the navigation need each other, so they are joined once both
    // exist.
    Navigation_Btn& navigation = AddTabs(level, bar);
    navigation.SPages = pages;
    pages.NavBtn = navigation;
    AddMarkers(host, bar);

    // The button on the pets' door presses the pets' tab, and the resulting switch takes the door
    // away.
    bar.Link(bar.AddDoor(ButtonType::Pet, "Where your pets live", "Visit"), ButtonType::Pet);
    AddHomeDoor(bar);
    // The lambda keeps its own copy of the bar, because the local one is gone once this function
    // returns. By now its arrays are full; a copy made earlier would miss tabs or pages.
    for (const Ref<ClickBtnBottomMenu>& tab : bar.tabs)
        tab->onSwitched.Add(*tab, [bar, type = tab->buttonType] { OpenOnlyDoorOf(bar, type); });

    // Whichever way the start screen is reached, the bar, the pages and the camera follow.
    level.startScreen->OpenEvent.Add(navigation, [bar, &navigation, cameras = level.cameras] {
        navigation.Click(kHome);
        OpenOnlyDoorOf(bar, ButtonType::Home);
        cameras->OpenStartCamera();
    });
    return bar;
}

} // namespace Content
