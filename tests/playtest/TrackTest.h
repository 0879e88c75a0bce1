#pragma once

#include <string_view>

#include "content/Prelude.h"
#include "game/Core/IHitable.h"
#include "game/Gameplay/Player/PlayerRunController.h"
#include "game/Gameplay/Player/PlayerShooter.h"
#include "tests/playtest/GameTest.h"

namespace Testing {

using namespace Korvale::Game;

/// The real level scene around a few pieces of track.
class TrackTest : public GameTest {
protected:
    /// Shows the start screen of a level with these entries of "pieces", booting first if need be.
    void Lay(std::string_view pieces);
    /// Begins the run, or changes its course.
    void Steer(float x);
    void RunTo(float z);
    /// From here on only the test deals hits.
    void HoldFire() { Shooter().StopAllRoutines(); }

    static PlayerShooter& Shooter() { return The<PlayerShooter>(); }
    static PlayerRunController& Runner() { return The<PlayerRunController>(); }
    static Vector3 Here() { return Runner().Object().Position(); }
    static float Money();
    static void Hit(IHitable& target, int times);

    /// Push-backs since `Lay`.
    int bumps = 0;
};

} // namespace Testing
