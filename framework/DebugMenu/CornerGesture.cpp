/*
 * Queues the time of each tap near the chosen corner, reports the gesture when enough are queued,
 * then drops those that are too old.
 */
#include "framework/DebugMenu/CornerGesture.h"

#include "platform/Engine/Application.h"
#include "platform/Input/Input.h"
#include "platform/Time/Time.h"

namespace Korvale::Varnel::Common {

Vector2 CornerGesture::GetPivotPosition() const {
    const bool isRight = pivot == Pivot::TopRight || pivot == Pivot::BottomRight;
    const bool isTop = pivot == Pivot::TopLeft || pivot == Pivot::TopRight;
    // Screen positions start at the bottom left, with y upwards.
    return {isRight ? Screen::Size().x : 0.0f, isTop ? Screen::Size().y : 0.0f};
}

void CornerGesture::OnFrame() {
    const double now = Time::RealNow();
    if (Input::WasPrimaryPressed() && glm::distance(Input::PrimaryPosition(), GetPivotPosition()) < radius) {
        _clickTimers.push(now);
        // With a `clickCount` of 3, a fourth tap makes the size 4 and does not match. `OnGesture`
        // may empty the queue, as the loop below checks for that.
        if (std::ssize(_clickTimers) == clickCount) OnGesture();
    }
    while (!_clickTimers.empty() && now - _clickTimers.front() >= duration) _clickTimers.pop();
}

} // namespace Korvale::Varnel::Common
