#pragma once

#include <cstdint>
#include <vector>

#include "platform/Engine/Window.h"
#include "platform/Input/Input.h"

union SDL_Event;

namespace Platform {

/// Turns the window's fingers, mouse, keys and focus into the game's input.
class InputTranslator {
public:
    /// The window's size in points and in pixels, and the size of the view in its middle.
    void SetGeometry(PixelSize points, PixelSize surface, PixelSize view);
    void Translate(const SDL_Event& event);
    /// Has the system compose text, on a keyboard of its own if need be, only while a text field wants it.
    void FollowTextField();

private:
    /// A finger or the mouse button, while it is down.
    struct Contact {
        std::int64_t device = 0;
        std::int64_t finger = 0;
        int pointerId = 0;
        Vector2 position;
    };

    void Mouse(PointerInput::Phase phase, int x, int y);
    void Finger(PointerInput::Phase phase, const SDL_Event& event);
    /// `share` is of the window, from its top left.
    void Point(PointerInput::Phase phase, std::int64_t device, std::int64_t finger, Vector2 share);
    int FreePointerId() const;
    void ReleaseAll();

    Vector2 _points{1.0f};
    Vector2 _surface;
    Rect _view;
    std::vector<Contact> _contacts;
};

} // namespace Platform
