#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Core/Math.h"
#include "platform/Core/Ref.h"

namespace Platform {

/// A change of one finger or of the mouse, in pixels from the view's bottom left.
struct PointerInput {
    enum class Phase { Down, Move, Up };

    Phase phase = Phase::Down;
    int pointerId = 0;
    Vector2 position;
    /// An `Up` that the player did not mean, such as when the window loses the focus. It clicks nothing.
    bool isCancelled = false;
};

/// A key is named by its lower-case letter or digit, or "space", "enter", "escape", "backspace", "tab",
/// "left", "right", "up", "down", "shift", "control".
struct KeyInput {
    std::string key;
    bool isDown = true;
};

/// Implemented by what can hold the keyboard.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;

    virtual void OnText(std::string_view text) = 0;
    /// A key went down, or repeats.
    virtual void OnKey(std::string_view key) = 0;
    virtual void OnKeyboardLost() = 0;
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
/// Takes the keyboard from whoever has it. An empty handle gives it back to the game.
void GiveKeyboardTo(Ref<TextReceiver> receiver);
Ref<TextReceiver> KeyboardHolder();

/// Begins a frame: takes in what was queued, and passes on each change of a pointer that is down.
void Deliver(const std::function<void(const PointerInput&)>& onPointer);

} // namespace Input

} // namespace Platform
