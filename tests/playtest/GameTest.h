#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "platform/Scene/Scenes.h"
#include "platform/Storage/Prefs.h"
#include "tests/playtest/Driver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Testing {

using namespace Platform;

/// The real game on a fresh data folder, played through `game`. Set `options`, `SetSave` and `SetRemote` as
/// the test needs, then `Boot`. The test fails if it leaves a logged error that it has not taken from `log`.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// What the store holds at boot, as `WriteSave` takes it. Several calls add up.
    void SetSave(std::string json);
    /// The JSON object that the remote service answers with. Call it again after boot to change it.
    void SetRemote(std::string_view json);
    /// Runs the first frame of the splash screen, or of the scene of that name.
    void Boot(std::string scene = {});
    /// Carries out lines of a playtest script.
    void Play(std::string_view script);

    /// The first `T` in the loaded scenes; throws when there is none.
    template <class T>
    static T& The(Inactive inactive = Inactive::Skip) {
        T* component = FindComponent<T>(inactive);
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }

    /// The game's data folder.
    TempFolder folder;
    LogCapture log;
    Playtest::Options options;
    std::optional<Playtest::Driver> game;

private:
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    std::vector<std::string> _saves;
};

} // namespace Testing
