#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "platform/Engine/Engine.h"
#include "platform/Scene/Scenes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Testing {

using namespace Platform;

/// A running engine with an empty scene on a fresh data folder. The test fails if it leaves a logged error
/// that it has not taken from `log`.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    EngineTest();
    ~EngineTest() override;

    void Frames(int count = 1);
    /// Lets that much real time pass, at 60 frames a second.
    void Wait(float seconds);
    /// Builds an object asleep, as a template is, and then wakes it.
    static SceneObject& Spawn(Template::Builder build);
    /// Replaces the scene by one that `build` fills, and runs the frame that loads it.
    void LoadScene(Template::Builder build);

    TempFolder folder;
    LogCapture log;
    std::optional<Engine> engine;
};

} // namespace Testing
