#pragma once

#include <string_view>

#include "game/Core/Adverts.h"
#include "game/Core/Levels.h"
#include "tests/game/RunTest.h"
#include "tests/playtest/AutoplayTabs.h"
#include "tests/playtest/Flow.h"

namespace Testing {

/// The game between its runs.
class MetaTest : public RunTest {
protected:
    /// The start screen of that level as a player comes to it from the level before, with an advert loaded.
    void Arrive(int level) {
        OpenLevel(level);
        Reload();
    }

    void Reload() {
        UntilAdvertIsLoaded();
        ActiveLoader().ReloadCurrentLevel();
        Play("until LevelStartState\n wait 0.5");
    }

    void UntilAdvertIsLoaded() { game->Until(HasRewardedAd, "an advert loading"); }
    void OpenTab(std::string_view tab) { Playtest::OpenTab(*game, tab); }
    void TapInList(std::string_view entry) { Playtest::TapInList(*game, entry); }
    void WatchAdvert() { EndAdvertWith("AdContinue"); }
    void CancelAdvert() { EndAdvertWith("AdClose"); }

private:
    void EndAdvertWith(std::string_view button) {
        game->UntilTappable(button);
        game->Tap(button);
        game->Wait(0.5f);
        UntilAdvertIsLoaded();
    }
};

} // namespace Testing
