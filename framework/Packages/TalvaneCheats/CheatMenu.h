#pragma once

#include <array>

#include "framework/EventBus/Subscriptions.h"
#include "framework/Packages/TalvaneCheats/AddBlocker.h"
#include "framework/Packages/TalvaneCheats/CheatCurrentLevelInfoHandler.h"
#include "framework/Packages/TalvaneCheats/CheatLevelLoader.h"
#include "framework/Packages/TalvaneCheats/CommandEvent.h"
#include "framework/Packages/TalvaneCheats/Timekeeper.h"
#include "platform/UI/PanelGroup.h"

namespace Korvale::Common::Cheats {

/// The shell of the testers' menu, beside a `PanelGroup`. It opens when it is created and stays for the rest
/// of the process; while it shows, the game stands still.
class CheatMenu final : public Component {
public:
    Ref<CheatCurrentLevelInfoHandler> currentLevelInfoHandler;
    Ref<Cheat::LevelLoader::CheatLevelLoader> cheatLevelLoader;
    Ref<AddBlocker> ISAdBlocker;
    Ref<AddBlocker> RVAdBlocker;
    Ref<AddBlocker> ISAndRVAdBlocker;
    Ref<Timekeeper> timekeeper;
    Ref<Button> closeButton;

    bool IsMenuOpen() const;
    void OpenMenu();
    /// Sets the time scale to 1, whatever it was before.
    void CloseMenu();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }
    void OnDestroyed() override;

    void OnCommand(Sender sender, const CommandEvent& command);
    void SetShown(bool isShown);
    std::array<Ref<AddBlocker>, 3> Blockers() const { return {ISAdBlocker, RVAdBlocker, ISAndRVAdBlocker}; }

    Ref<PanelGroup> _panelGroup;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Common::Cheats
