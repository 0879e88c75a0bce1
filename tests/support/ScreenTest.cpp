/*
 * Turns gestures into queued input events and runs a frame after each step, so that the engine has
 * taken one step before the next is queued.
 */
#include "tests/support/ScreenTest.h"

#include "platform/UI/Inspection.h"

namespace Testing {

void ScreenTest::Press(Vector2 position, int pointerId) {
    Input::Queue(PointerInput{PointerInput::Phase::Down, pointerId, position});
    Frames();
}

void ScreenTest::MoveTo(Vector2 position, int pointerId) {
    Input::Queue(PointerInput{PointerInput::Phase::Move, pointerId, position});
    Frames();
}

void ScreenTest::Release(Vector2 position, int pointerId) {
    Input::Queue(PointerInput{PointerInput::Phase::Up, pointerId, position});
    Frames();
}

void ScreenTest::Tap(Vector2 position) {
    Press(position);
    Release(position);
}

void ScreenTest::Tap(std::string_view name) {
    const Inspection::Reach reach = Inspection::FindReach(name);
    // A failed assertion only returns from this function: no tap is made, but the calling test
    // goes on.
    ASSERT_TRUE(reach.point) << name << " " << reach.obstacle;
    Tap(*reach.point);
}

void ScreenTest::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    // Ten frames move the finger to 0.1, 0.2 and so on up to 1.0 of the way, so it already rests
    // on `to` when it lifts.
    for (int i = 1; i <= frames; ++i)
        MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Release(to);
}

void ScreenTest::PressKey(std::string key) {
    Input::Queue(KeyInput{key, true});
    Input::Queue(KeyInput{std::move(key), false});
    Frames();
}

} // namespace Testing
