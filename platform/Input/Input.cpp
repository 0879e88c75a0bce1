/*
 * Holds the input state that the game reads during a frame. The `Queue` functions only store
 * events; `Deliver` applies them in order through the `Take` overloads and passes pointer changes
 * to its callback. Between two calls of `Deliver` the pointers and keys therefore stay the same. A
 * text receiver that holds the keyboard gets presses and text in the game's place.
 */
#include "platform/Input/Input.h"

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Diagnostics/Guard.h"
#include "platform/Engine/Application.h"

namespace Platform::Input {
namespace {

using Phase = PointerInput::Phase;
using PointerSink = std::function<void(const PointerInput&)>;
using Keys = std::set<std::string, std::less<>>;

struct State {
    std::vector<std::variant<PointerInput, KeyInput, std::string>> queue;
    /// The position of each pointer that is down, by its id.
    std::map<int, Vector2> pointers;
    // Set by a press while no other pointer is down. If 0 and 1 go down and 0 lifts, it stays
    // empty until 1 has lifted too and a new press comes.
    std::optional<int> primaryId;
    // Keeps its last value after the release.
    Vector2 primaryPosition;
    bool wasPrimaryPressed = false;
    Keys keysDown;
    // Presses since the last `Deliver` began, kept even if the key is already up again.
    Keys keysPressed;
    Ref<TextReceiver> keyboardHolder;
    bool hadFocus = true;
};

State state;

void Take(const PointerInput& pointer, const PointerSink& onPointer);

// The pointer must be down, as `at` throws for an unknown id. Its position is copied before `Take`
// erases the entry.
void Cancel(int pointerId, const PointerSink& onPointer) {
    Take({Phase::Up, pointerId, state.pointers.at(pointerId), true}, onPointer);
}

void Take(const PointerInput& pointer, const PointerSink& onPointer) {
    const bool isDown = state.pointers.contains(pointer.pointerId);
    if (pointer.phase == Phase::Down) {
        // The device lost this pointer's last release.
        if (isDown) Cancel(pointer.pointerId, onPointer);
        if (state.pointers.empty()) {
            state.primaryId = pointer.pointerId;
            state.wasPrimaryPressed = true;
        }
    } else if (!isDown) {
        return;
    }

    // The state is updated before the callback, which thus sees the new position and, on a
    // release, a count without this pointer.
    state.pointers[pointer.pointerId] = pointer.position;
    if (state.primaryId == pointer.pointerId) state.primaryPosition = pointer.position;
    if (pointer.phase == Phase::Up) {
        state.pointers.erase(pointer.pointerId);
        if (state.primaryId == pointer.pointerId) state.primaryId.reset();
    }
    onPointer(pointer);
}

// A release is noted even while a receiver has the keyboard, so a key held since before then does
// not stick. Repeats of a held key fail to insert and do not count as new presses.
void Take(const KeyInput& key) {
    if (!key.isDown) {
        state.keysDown.erase(key.key);
    } else if (state.keyboardHolder) {
        state.keyboardHolder->OnKey(key.key);
    } else if (state.keysDown.insert(key.key).second) {
        state.keysPressed.insert(key.key);
    }
}

} // namespace

bool WasPrimaryPressed() {
    return state.wasPrimaryPressed;
}

bool IsPrimaryDown() {
    return state.primaryId.has_value();
}

Vector2 PrimaryPosition() {
    return state.primaryPosition;
}

int PointerCount() {
    return static_cast<int>(state.pointers.size());
}

bool IsKeyDown(std::string_view key) {
    // A key that went down and up between two frames counts for one frame.
    return !IsTyping() && (state.keysDown.contains(key) || state.keysPressed.contains(key));
}

bool WasKeyPressed(std::string_view key) {
    return !IsTyping() && state.keysPressed.contains(key);
}

void Queue(PointerInput pointer) {
    state.queue.emplace_back(pointer);
}

void Queue(KeyInput key) {
    state.queue.emplace_back(std::move(key));
}

void QueueText(std::string text) {
    state.queue.emplace_back(std::move(text));
}

bool IsTyping() {
    return static_cast<bool>(state.keyboardHolder);
}

void GiveKeyboardTo(Ref<TextReceiver> receiver) {
    // The new holder is in place before the old one is told, so `OnKeyboardLost` already sees the
    // change. Giving the keyboard to its present holder tells nobody.
    const Ref<TextReceiver> previous = std::exchange(state.keyboardHolder, receiver);
    if (previous && previous != receiver) previous->OnKeyboardLost();
}

Ref<TextReceiver> KeyboardHolder() {
    return state.keyboardHolder;
}

void Deliver(const PointerSink& onPointer) {
    state.wasPrimaryPressed = false;
    state.keysPressed.clear();
    // Takes the queue out first, so that whatever a callback queues waits for the next call
    // instead of changing the list being walked.
    for (const auto& queued : std::exchange(state.queue, {})) {
        Guarded([&] {
            if (const auto* pointer = std::get_if<PointerInput>(&queued)) {
                Take(*pointer, onPointer);
            } else if (const auto* key = std::get_if<KeyInput>(&queued)) {
                Take(*key);
            } else if (state.keyboardHolder) {
                state.keyboardHolder->OnText(std::get<std::string>(queued));
            }
        });
    }

    // True only when the focus went from held to lost since the last call: the exchange stores the
    // new value and returns the old one. It follows the queue, so releases already queued are not
    // repeated.
    if (std::exchange(state.hadFocus, Application::HasFocus()) && !state.hadFocus) {
        while (!state.pointers.empty()) Cancel(state.pointers.begin()->first, onPointer);
        state.keysDown.clear();
    }
}

} // namespace Platform::Input
