#pragma once

#include <string_view>
#include <vector>

#include "content/Prelude.h"
#include "framework/Core/AnyValue.h"
#include "framework/EventBus/EventChannel.h"
#include "framework/EventBus/Subscriptions.h"
#include "game/Gameplay/Finish/Chest.h"
#include "game/Gameplay/Managers/MoneyManager.h"
#include "game/Gameplay/Player/Player.h"
#include "game/Gameplay/Player/PlayerShooter.h"
#include "platform/Audio/Sound.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Template.h"
#include "platform/Storage/Prefs.h"
#include "tests/playtest/GameTest.h"
#include "tests/support/TempFolder.h"

namespace Testing {

using namespace Korvale::Game;

/// The real game with nothing on its tracks, so that a test places just what it is about.
class RunTest : public GameTest {
protected:
    static constexpr float kFinishZ = 100.0f;

    RunTest();

    /// Boots to the start screen of the level with that number, after the save that was set.
    void OpenLevel(int number = 1);
    void StartRun() { Play("steer 0"); }
    /// A save whose shooter breaks through every row.
    void SaveStrongShooter();
    /// Runs straight on until the success screen shows.
    void Win();

    static SceneObject& Place(Vector3 position, Template::Builder build);
    static Chest& PlaceChest(Vector3 position, int health);
    static void SetParameter(std::string_view name, AnyValue value);

    static PlayerShooter& Shooter() { return The<PlayerShooter>(); }
    static Vector3 PlayerPosition() { return The<Player>().Object().Position(); }
    static float StoredMoney() { return Prefs::GetFloat(MoneyManager::MONEY_KEY); }

    /// The copy of the game's data that is played.
    TempFolder data;
};

/// Keeps the events of one type that are emitted while it lives.
template <class TEvent>
class Heard : public Referable {
public:
    Heard() {
        _subscriptions.Add<TEvent>(this, [this](Sender, const TEvent& event) { events.push_back(event); });
    }

    std::vector<TEvent> events;

private:
    Subscriptions _subscriptions;
};

} // namespace Testing
