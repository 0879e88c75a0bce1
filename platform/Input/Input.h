#pragma once

#include <span>
#include <string>

#include "platform/Core/Math.h"

namespace Platform {

/// A change of one finger or of the mouse, in pixels from the view's bottom left.
struct PointerInput {
    enum class Phase { Down, Move, Up };

    Phase phase = Phase::Down;
    int pointerId = 0;
    Vector2 position;
};

/// A key is named by its lower-case letter or digit, or "space", "enter", "escape", "backspace", "tab",
/// "left", "right", "up", "down", "shift", "control".
struct KeyInput {
    std::string key;
    bool isDown = true;
};

/// What the player's fingers and keys are doing. While a text field has the keyboard, keys read as idle.
namespace Input {

/// Whether the first finger or the mouse went down in this frame, whatever it landed on.
bool WasPrimaryPressed();
bool IsPrimaryDown();
Vector2 PrimaryPosition();
int PointerCount();

bool IsKeyDown(std::string_view key);
bool WasKeyPressed(std::string_view key);

/// For the device: what is queued is delivered in the next frame, in order.
void Queue(PointerInput pointer);
void Queue(KeyInput key);
void QueueText(std::string text);

/// Whether a text field has the keyboard.
bool IsTyping();

} // namespace Input

} // namespace Platform
