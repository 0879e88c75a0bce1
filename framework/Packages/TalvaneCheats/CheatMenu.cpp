/*
 * Ties the cheat panels together and shows or hides them as one through the `PanelGroup`. Creation
 * wires each panel, keeps the object across scene loads and opens the menu; destruction takes the
 * wiring off again. Opening stops the time scale and closing restores it to 1.
 */
#include "framework/Packages/TalvaneCheats/CheatMenu.h"

#include "framework/Packages/TalvaneCheats/CheatMenuEvents.h"
#include "platform/Scene/Scenes.h"
#include "platform/Storage/Prefs.h"
#include "platform/Time/Time.h"

namespace Korvale::Common::Cheats {
namespace {

constexpr std::string_view kClearCommand = "clear";

} // namespace

bool CheatMenu::IsMenuOpen() const {
    // The group's alpha is the only record of the state; `SetShown` writes exactly 1 or 0.
    return _panelGroup && Approximately(_panelGroup->color.a, 1.0f);
}

void CheatMenu::OpenMenu() {
    if (!_panelGroup) return;
    SetShown(true);
    // The level may have changed while the menu was hidden.
    currentLevelInfoHandler->UpdateInfoLabel();
    EventBus<CheatMenuOpenedEvent>::Emit(this, {});
    Time::SetScale(0.0f);
}

void CheatMenu::CloseMenu() {
    if (!_panelGroup) return;
    SetShown(false);
    EventBus<CheatMenuClosedEvent>::Emit(this, {});
    Time::SetScale(1.0f);
}

void CheatMenu::OnCreated() {
    // Has to precede `OpenMenu`, which does nothing without the group.
    _panelGroup = Object().Find<PanelGroup>();
    timekeeper->HandleSubscription();
    cheatLevelLoader->Init();
    for (const Ref<AddBlocker>& blocker : Blockers()) blocker->Init();
    closeButton->onClick.Add(this, &CheatMenu::CloseMenu);
    cheatLevelLoader->LevelLoadRequestedAction.Add(this, &CheatMenu::CloseMenu);
    Scenes::KeepAcrossLoads(Object());
    OpenMenu();
}

void CheatMenu::OnEnabled() {
    _subscriptions.Add(this, &CheatMenu::OnCommand);
}

void CheatMenu::OnDestroyed() {
    timekeeper->HandleUnSubscription();
    cheatLevelLoader->HandleUnSubscription();
    for (const Ref<AddBlocker>& blocker : Blockers()) blocker->HandleUnSubscription();
    closeButton->onClick.Remove(this, &CheatMenu::CloseMenu);
    cheatLevelLoader->LevelLoadRequestedAction.Remove(this, &CheatMenu::CloseMenu);
}

void CheatMenu::OnCommand(Sender, const CommandEvent& command) {
    // Wipes the whole preference store, the dev-mode values included. Only the first word counts
    // and case matters: "clear now" wipes, "Clear" does not.
    if (!command.parameters.empty() && command.parameters.front() == kClearCommand) Prefs::DeleteAll();
}

// The object stays active when hidden, so the menu still receives commands; the two flags keep an
// invisible panel from catching input.
void CheatMenu::SetShown(bool isShown) {
    _panelGroup->color.a = isShown ? 1.0f : 0.0f;
    _panelGroup->blocksPointer = isShown;
    _panelGroup->isInteractable = isShown;
}

} // namespace Korvale::Common::Cheats
