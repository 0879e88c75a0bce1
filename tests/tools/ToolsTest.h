/*
 * Drives the running game through taps, keys and remote settings, so that tests can reach hidden
 * menus as a player would. The corner points are fractions of the screen, just inside its edges. A
 * menu counts as shown when its close button can be tapped.
 */
#pragma once

#include <string_view>

#include "framework/LevelManagement/LevelServiceLocator.h"
#include "game/Prelude.h"
#include "platform/Time/Time.h"
#include "tests/playtest/Flow.h"
#include "tests/playtest/GameTest.h"

namespace Testing {

using namespace Korvale::Game;
using testing::ElementsAre;
using testing::HasSubstr;

/// The real game, and a tester who knows the hidden gestures.
class ToolsTest : public GameTest {
protected:
    static inline const Vector2 kTopLeft{0.04f, 0.02f};
    static inline const Vector2 kTopRight{0.96f, 0.02f};

    void BootToStartScreen() {
        Boot();
        Play("until LevelStartState");
    }

    void EnableCheatsFor(std::string_view version) {
        // Doubled braces are format escapes; only the inner pair takes the version.
        SetRemote(fmt::format(R"({{"cheatMenuLastVersion": "{}"}})", version));
    }

    void TapTimes(Vector2 place, int count = 5, float pause = 0.1f) {
        for (int tap = 0; tap < count; ++tap) {
            game->Tap(place);
            game->Wait(pause);
        }
    }

    /// Replaces what the text field holds.
    void Enter(std::string_view field, std::string_view text) {
        constexpr int kLongestText = 32;
        game->Tap(field);
        // One backspace per letter clears up to 32 letters; a longer text would keep some.
        for (int letter = 0; letter < kLongestText; ++letter) game->Key("backspace");
        game->Type(text);
    }

    bool IsMenuShown() const { return game->CanTap("CloseMenu"); }
    static ILevelLoader& Loader() { return LevelServiceLocator::Instance().ActiveLoader(); }
};

} // namespace Testing
