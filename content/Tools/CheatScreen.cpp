/*
 * Assembles the developers' cheat menu: a tool frame with a row of tabs, each with a page of
 * sections. The functions here create buttons, labels and lists and assign them to fields of the
 * cheat components, which do the work. CheatMenu sits on the canvas and is given the parts that it
 * must reach, such as the level loader, the stopwatch and the advert blockers. Parts that it is
 * not given, such as the coin grant and the command line, stand alone on their sections.
 */
#include "content/Tools/CheatScreen.h"

#include "content/Tools/DevModePage.h"
#include "content/Tools/ToolFrame.h"
#include "framework/Packages/DevModeSystem/DevModeOpenButton.h"
#include "framework/Packages/TalvaneCheats/CheatCommandSender.h"
#include "framework/Packages/TalvaneCheats/CheatMenu.h"
#include "framework/Packages/TalvaneCheats/EarnCoinCheat.h"
#include "framework/Packages/TalvaneCheats/GenericAdBlockerMenu.h"
#include "framework/Packages/TalvaneCheats/OpenFPSButton.h"
#include "tools/ClearAll.h"
#include "tools/MenuTab.h"

namespace Content {
namespace {

using namespace Kit;
using namespace Korvale::Varnel::Cheats;
using Korvale::Common::Cheat::LevelLoader::CheatLevelLoader;
using Korvale::Common::Cheats::CheatMenu;
using Korvale::Common::Cheats::RewardedAdBlocker;
using Korvale::Tools::ClearAll;
using Korvale::Tools::MenuTab;
using Korvale::Varnel::DevModeSystem::DevModeOpenButton;

constexpr float kMenuHeight = 796.0f;
constexpr float kTabHeight = 52.0f;
// Pages begin 8 below the row of tabs, at 52 + 8 = 60.
constexpr float kPageTop = kTabHeight + 8.0f;
constexpr float kThird = 1.0f / 3.0f;
/// The share of a row that a text field takes beside its button.
constexpr float kFieldShare = 0.7f;

// The button gets no text of its own, because its label is handed to the ToggleCheatButton. The
// toggle is returned so that a caller can still change its texts and colours, as the FPS switch
// does.
ToggleCheatButton& AddSwitch(SceneObject& parent, std::string name, const Place& place) {
    const ButtonParts parts = AddToolButton(parent, std::move(name), place, "");
    auto& toggle = parts.object.Add<ToggleCheatButton>();
    toggle.onColor = kGreen;
    toggle.offColor = kRed;
    toggle.buttonText = parts.label;
    toggle.button = parts.button;
    return toggle;
}

Label& AddReadout(SceneObject& section, float from, float to,
                  TextAlignment alignment = TextAlignment::Center) {
    return AddLabel(section, "", CaptionCell(from, to), kSmallText, kWhite, alignment);
}

void AddLevels(SceneObject& page, CheatMenu& menu) {
    SceneObject& section = AddSection(page, "Levels", "Level", 2);
    auto& info = section.Add<CheatCurrentLevelInfoHandler>();
    // The readouts share the caption's line with the title. The first 0.16 of the width is left to
    // the word "Level", and the three cells follow without a gap: 0.16 to 0.42, 0.42 to 0.64 and
    // 0.64 to 1. A longer title would need these shares moved.
    info.currentLevelNameText = AddReadout(section, 0.16f, 0.42f);
    info.currentLevelNameFormat = "{0}";
    info.currentLevelIndexText = AddReadout(section, 0.42f, 0.64f);
    // {0} is the place of the value, so index 7 reads "Index 7".
    info.currentLevelIndexFormat = "Index {0}";
    info.currentVirtualLevelIndexText = AddReadout(section, 0.64f, 1, TextAlignment::Right);
    info.currentVirtualLevelIndexFormat = "Virtual index {0}";
    menu.currentLevelInfoHandler = info;

    auto& loader = section.Add<CheatLevelLoader>();
    // A cell is a row, counted from 0, and the shares of the width where it begins and ends:
    // Cell(0, 0, 0.5f) is the left half of the first row. The section above was made with 2 rows,
    // so the rows here are 0 and 1.
    loader.levelsDropdown = AddDropdown(section, "LevelList", Cell(0, 0, 0.5f));
    const ButtonParts load = AddToolButton(section, "LoadLevel", Cell(0, 0.5f, 1), "", kGreen);
    loader.loadSelectedLevelButton = load.button;
    // The text that names the chosen level is the load button's own label, which is why that
    // button was made without one.
    loader.levelLoadInfoText = load.label;
    loader.levelLoadInfoTextFormat = "Load {0}";
    loader.reloadCurrentLevelButton =
        AddToolButton(section, "ReloadLevel", Cell(1, 0, 0.5f), "Reload").button;
    loader.loadNextLevelButton = AddToolButton(section, "WinLevel", Cell(1, 0.5f, 1), "Win and go on").button;
    menu.cheatLevelLoader = loader;
}

void AddStopwatch(SceneObject& page, CheatMenu& menu) {
    SceneObject& section = AddSection(page, "Stopwatch", "Stopwatch", 2);
    // Not on the page, because it goes on counting while another page shows.
    auto& watch = menu.Object().Add<Timekeeper>();
    SceneObject& dial = AddPatch(section, "Dial", Cell(0, 0, 0.4f), kInk, 14.0f).Object();
    watch.timeLabel = AddLabel(dial, "00 : 00", Fill(4), kButtonText);
    const ButtonParts start =
        AddToolButton(section, "StartPause", Cell(0, 0.4f, kFieldShare), "START", kGreen);
    watch.startPauseButton = start.button;
    watch.startPauseText = start.label;
    watch.clearButton = AddToolButton(section, "ClearTime", Cell(0, kFieldShare, 1), "CLEAR").button;
    // Without shares a cell takes the whole width, here that of the second row.
    watch.startWhenMenuClosedToggle =
        AddCheckBox(section, "StartOnClose", Cell(1), "Start or pause when closing");
    // The menu needs the stopwatch itself, since the check box above ties it to the closing of the
    // menu.
    menu.timekeeper = watch;
}

void AddGrant(SceneObject& page) {
    SceneObject& section = AddSection(page, "Grants", "Coins and hearts", 1);
    auto& grant = section.Add<EarnCoinCheat>();
    grant.earningInput = AddTextField(section, "GrantAmount", Cell(0, 0, kFieldShare), "1000 or -50");
    grant.earnButton = AddToolButton(section, "Grant", Cell(0, kFieldShare, 1), "Grant", kGold).button;
}

void AddCommandLine(SceneObject& page) {
    SceneObject& section = AddSection(page, "Commands", "Command", 1);
    auto& sender = section.Add<CheatCommandSender>();
    sender.commandInput = AddTextField(section, "CommandLine", Cell(0, 0, kFieldShare), "chestRender off");
    sender.sendCommandButton = AddToolButton(section, "SendCommand", Cell(0, kFieldShare, 1), "Send").button;
}

void AddDeviceSwitches(SceneObject& page) {
    SceneObject& section = AddSection(page, "Device", "Device", 1);
    ToggleCheatButton& frameRate = AddSwitch(section, "FpsSwitch", Cell(0, 0, 0.5f));
    frameRate.SetTexts("FPS ON", "FPS OFF");
    // Replaces the red that AddSwitch gives, so that a hidden frame rate does not look like
    // something blocked.
    frameRate.offColor = kSlate;
    // Goes on the switch's own object, next to its ToggleCheatButton, and not on the section as
    // the other cheats do.
    frameRate.Object().Add<OpenFPSButton>();
    section.Add<ClearAll>().clearAllButton =
        AddToolButton(section, "ClearAll", Cell(0, 0.5f, 1), "Delete saved data", kRed).button;
}

void AddAdvertSwitches(SceneObject& page) {
    SceneObject& section = AddSection(page, "AdvertSwitches", "In the whole game", 1);
    // These switches act on a whole kind of advert, while the sections of AddLevelBlocker act on
    // chosen levels.
    auto& switches = section.Add<GenericAdBlockerMenu>();
    switches.toggleInterstitialAdButton = AddSwitch(section, "InterstitialSwitch", Cell(0, 0, kThird));
    switches.toggleRewardedAdButton = AddSwitch(section, "RewardedSwitch", Cell(0, kThird, 2 * kThird));
    switches.toggleBannerAdButton = AddSwitch(section, "BannerSwitch", Cell(0, 2 * kThird, 1));
}

// One layout serves the three blockers, which differ only in their type. Each Blocker must convert
// to AddBlocker, because the result is returned as a reference to that, and it must have the
// fields assigned below.
template <class Blocker>
AddBlocker& AddLevelBlocker(SceneObject& page, std::string name, std::string caption) {
    SceneObject& section = AddSection(page, std::move(name), std::move(caption), 2);
    auto& blocker = section.Add<Blocker>();
    blocker.levelsDropdown = AddDropdown(section, "BlockList", Cell(0));
    const ButtonParts selected = AddToolButton(section, "BlockSelected", Cell(1, 0, 0.5f), "");
    blocker.blockAdSelectedLevelButton = selected.button;
    blocker.blockSelectedLabel = selected.label;
    // The button is made without a text, and this format supplies it: {0} gives way to the
    // selected level.
    blocker.blockSelectedTextFormat = "Mark {0}";
    blocker.blockAdAllLevelsButton = AddToolButton(section, "BlockAll", Cell(1, 0.5f, 1), "Mark all").button;
    return blocker;
}

void AddGamePanels(SceneObject& page, CheatMenu& menu) {
    AddLevels(page, menu);
    AddStopwatch(page, menu);
    AddGrant(page);
    AddCommandLine(page);
    AddDeviceSwitches(page);
}

void AddAdvertPanels(SceneObject& page, CheatMenu& menu) {
    AddAdvertSwitches(page);
    menu.ISAdBlocker =
        AddLevelBlocker<InterstitialAdBlocker>(page, "NoInterstitial", "Levels without interstitials");
    menu.RVAdBlocker =
        AddLevelBlocker<RewardedAdBlocker>(page, "NoRewarded", "Levels without rewarded adverts");
    menu.ISAndRVAdBlocker =
        AddLevelBlocker<InterstitialAndRewardedAdBlocker>(page, "NoAd", "Levels without either");
}

/// A tab named "<name>Tab" and its empty page.
MenuTab& AddTab(SceneObject& tabs, const std::string& name, std::string text) {
    // The width is 0 because the row shares its length among the tabs, as BuildCheatMenu sets it
    // to; only the height counts.
    const ButtonParts parts = AddToolButton(tabs, name + "Tab", Sized(0, kTabHeight), std::move(text), kDusk);
    auto& tab = parts.object.Add<MenuTab>();
    // The page hangs on the row's parent, not on the row, which would otherwise lay it out as one
    // more tab. So the row must already have a parent when a tab is added. The page starts
    // inactive and is left to the MenuTab to show.
    tab.page = AddSections(*tabs.Parent(), name + "Page", Fill(0, kPageTop, 0, 0)).SetActive(false);
    tab.face = parts.body;
    tab.selectedColor = kOrange;
    tab.idleColor = kDusk;
    parts.button.onClick.Add(tab, &MenuTab::Select);
    return tab;
}

void AddDevMode(SceneObject& tabs, Label& title) {
    MenuTab& tab = AddTab(tabs, "DevMode", "Dev mode");
    // Marked like the Game tab, but this tab's object is switched off below, so it is not in play
    // when the menu is first built.
    tab.startsSelected = true;
    AddDevModeOptions(*tab.page);

    // An element without picture or text on the menu's title, so nothing shows that it can be
    // pressed. It must not sit on the tab, which is inactive until this button brings it up.
    SceneObject& hiddenButton = AddElement(title.Object(), "DevModeButton");
    auto& opener = hiddenButton.Add<DevModeOpenButton>();
    // SetActive returns the object, so this one line both hides the tab and tells the opener what
    // to activate.
    opener.hiddenUIToActivate = tab.Object().SetActive(false);
    hiddenButton.Add<Button>().onClick.Add(opener, &DevModeOpenButton::OnHiddenButtonClicked);
}

} // namespace

// Expects a bare object and adds the Canvas itself. The frame has to come before the tabs, because
// its body holds them and its title carries the hidden button.
void BuildCheatMenu(SceneObject& canvas) {
    canvas.Add<Canvas>(Order::kDeveloper);
    canvas.Add<PanelGroup>();
    auto& menu = canvas.Add<CheatMenu>();
    const ToolFrame frame = AddToolFrame(canvas, "Cheats", kMenuHeight);
    menu.closeButton = frame.close;

    SceneObject& tabs = AddRow(frame.body, "Tabs", TopStrip(kTabHeight), 8.0f);
    // Set before the first tab is added, since the tabs come with no width of their own. The
    // length is shared out among them.
    tabs.Get<Layout>().sharesLength = true;
    MenuTab& gameTab = AddTab(tabs, "Game", "Game");
    gameTab.startsSelected = true;
    AddGamePanels(*gameTab.page, menu);
    // The order of these calls is the order of the tabs in the row. Only the page is needed here,
    // so the tab itself is not kept.
    AddAdvertPanels(*AddTab(tabs, "Adverts", "Adverts").page, menu);
    AddDevMode(tabs, frame.title);
}

} // namespace Content
