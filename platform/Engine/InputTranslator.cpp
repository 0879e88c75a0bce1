/*
 * Converts SDL events into entries of the `Input` queue. Mouse and fingers are both reduced to a
 * share of the window, and `Point` turns that into view pixels and keeps the list of contacts that
 * are down. Moves and releases count only for a listed contact, so a touch that began outside the
 * view stays unheard until it is lifted. `SetGeometry` has to run before pointers can land,
 * because the view is empty until then.
 */
#include "platform/Engine/InputTranslator.h"

#include <algorithm>

#include <SDL.h>

#include "platform/Engine/Application.h"

namespace Platform {
namespace {

using Phase = PointerInput::Phase;

/// Empty for a key that the game has no name for.
std::string KeyName(SDL_Keycode key) {
    // SDL's key codes for letters and digits are their ASCII codes, so the code itself is the
    // one-character name.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return {static_cast<char>(key)};
    switch (key) {
        case SDLK_SPACE: return "space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "enter";
        case SDLK_ESCAPE: return "escape";
        case SDLK_BACKSPACE: return "backspace";
        case SDLK_TAB: return "tab";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return "shift";
        case SDLK_LCTRL:
        case SDLK_RCTRL: return "control";
        default: return {};
    }
}

void QueueKey(const SDL_KeyboardEvent& event) {
    std::string name = KeyName(event.keysym.sym);
    // A held key repeats only for a text field, where backspace should go on deleting.
    if (name.empty() || (event.repeat != 0 && !Input::IsTyping())) return;
    Input::Queue(KeyInput{std::move(name), event.state == SDL_PRESSED});
}

Vector2 ToVector(PixelSize size) {
    return {size.width, size.height};
}

} // namespace

void InputTranslator::SetGeometry(PixelSize points, PixelSize surface, PixelSize view) {
    // At least 1, because `Mouse` divides by it.
    _points = glm::max(ToVector(points), 1.0f);
    _surface = ToVector(surface);
    // Centres the view on whole pixels: a 600 wide view in a 1001 wide surface starts at 200, not
    // 200.5.
    _view = {glm::floor((_surface - ToVector(view)) * 0.5f), ToVector(view)};
}

void InputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Mouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, event.button.x,
                  event.button.y);
            break;
        case SDL_MOUSEMOTION: Mouse(Phase::Move, event.motion.x, event.motion.y); break;
        case SDL_FINGERDOWN: Finger(Phase::Down, event); break;
        case SDL_FINGERMOTION: Finger(Phase::Move, event); break;
        case SDL_FINGERUP: Finger(Phase::Up, event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: QueueKey(event.key); break;
        case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Lets go of the contacts here, since their real releases may go to another
                // window.
                ReleaseAll();
                Application::SetFocus(false);
            }
            break;
        default: break;
    }
}

// Acts only where SDL's state differs from what is wanted, so it can be called every frame.
void InputTranslator::FollowTextField() {
    const bool isComposing = SDL_IsTextInputActive() == SDL_TRUE;
    if (Input::IsTyping() && !isComposing) SDL_StartTextInput();
    if (!Input::IsTyping() && isComposing) SDL_StopTextInput();
}

void InputTranslator::Mouse(Phase phase, int x, int y) {
    // The mouse takes SDL's reserved touch id, which keeps it apart from real fingers. Dividing by
    // the size in points gives the same 0 to 1 range that SDL reports for fingers.
    Point(phase, SDL_MOUSE_TOUCHID, 0, Vector2(x, y) / _points);
}

void InputTranslator::Finger(Phase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touch pad's fingers already move the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    Point(phase, touch.touchId, touch.fingerId, {touch.x, touch.y});
}

void InputTranslator::Point(Phase phase, std::int64_t device, std::int64_t finger, Vector2 share) {
    // Flips y, as SDL counts from the top and the game from the bottom. In a 1000x800 surface with
    // the view at (200, 0), the share (0.5, 0.25) becomes (300, 600).
    const Vector2 position = Vector2(share.x, 1.0f - share.y) * _surface - _view.position;
    const auto contact = std::ranges::find_if(
        _contacts, [&](const Contact& other) { return other.device == device && other.finger == finger; });

    if (phase == Phase::Down) {
        // Ignores a second press of a listed contact and a press outside the view. A contact that
        // is already down may leave the view and is still followed.
        if (contact != _contacts.end() || !Rect{{}, _view.size}.Contains(position)) return;
        _contacts.push_back({device, finger, FreePointerId(), position});
        Input::Queue(PointerInput{phase, _contacts.back().pointerId, position});
    } else if (contact != _contacts.end()) {
        contact->position = position;
        Input::Queue(PointerInput{phase, contact->pointerId, position});
        if (phase == Phase::Up) _contacts.erase(contact);
    }
}

// Gives the lowest id not in use: with 0 and 2 down, the next contact gets 1. Ids are reused after
// a release.
int InputTranslator::FreePointerId() const {
    int id = 0;
    while (std::ranges::find(_contacts, id, &Contact::pointerId) != _contacts.end()) ++id;
    return id;
}

void InputTranslator::ReleaseAll() {
    for (const Contact& contact : _contacts) {
        Input::Queue(PointerInput{Phase::Up, contact.pointerId, contact.position, /*isCancelled=*/true});
    }
    // With the list empty, a late release from the device finds no contact and is dropped, so no
    // pointer goes up twice.
    _contacts.clear();
}

} // namespace Platform
