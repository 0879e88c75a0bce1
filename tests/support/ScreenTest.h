#pragma once

#include <string_view>

#include "platform/Input/Input.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// An engine test with fingers. Each gesture runs the frames that deliver it; positions are screen pixels.
class ScreenTest : public EngineTest {
protected:
    void Press(Vector2 position, int pointerId = 0);
    void MoveTo(Vector2 position, int pointerId = 0);
    void Release(Vector2 position, int pointerId = 0);

    void Tap(Vector2 position);
    /// Fails the test when no element of that name can be reached.
    void Tap(std::string_view name);
    void Drag(Vector2 from, Vector2 to, int frames = 10);
    void PressKey(std::string key);
};

} // namespace Testing
