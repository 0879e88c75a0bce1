#pragma once

#include <queue>

#include "framework/EventBus/Subscriptions.h"
#include "platform/Core/Math.h"
#include "platform/Scene/Component.h"

namespace Korvale::Varnel::Common {

/// Watches for the quick series of taps in a corner of the screen that opens a hidden menu. It goes by real
/// time, and sees a tap whatever that lands on.
class CornerGesture : public Component {
public:
    enum class Pivot { TopLeft, TopRight, BottomLeft, BottomRight };

    Pivot pivot = Pivot::TopLeft;
    /// In screen pixels. A tap exactly this far from the corner does not count.
    float radius = 0.0f;
    int clickCount = 0;
    /// The seconds for which a tap counts.
    float duration = 0.0f;

    Vector2 GetPivotPosition() const;

protected:
    /// On the tap that makes exactly `clickCount`; further taps of the same series do not repeat it.
    virtual void OnGesture() = 0;

    void ForgetTaps() { _clickTimers = {}; }

    /// From now on this watcher is off from each of the first event to the next of the second.
    template <class OpenedEvent, class ClosedEvent>
    void RestBetween() {
        _subscriptions.Add<OpenedEvent>(this, [this] { SetEnabled(false); });
        _subscriptions.Add<ClosedEvent>(this, [this] { SetEnabled(true); });
    }

private:
    void OnFrame() override;
    void OnDestroyed() override { _subscriptions.Clear(); }

    /// The real times of the recent taps, oldest first.
    std::queue<double> _clickTimers;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Varnel::Common
