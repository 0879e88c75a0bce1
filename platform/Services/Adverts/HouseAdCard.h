#pragma once

#include "platform/Core/Event.h"
#include "platform/Core/Math.h"
#include "platform/Scene/Component.h"

namespace Platform {

/// The countdown of a full-screen house advert. It runs on real time, since the game's stands still.
class HouseAdCard final : public Component {
public:
    /// Seconds until the advert counts as watched.
    float duration = 5.0f;
    /// Raised when the card appears and in every frame after, for what shows the countdown.
    Event<const HouseAdCard&> onTick;

    /// From 0 to 1.
    float Progress() const { return IsWatched() ? 1.0f : _secondsShown / duration; }
    /// Rounded up.
    int SecondsLeft() const { return IsWatched() ? 0 : CeilToInt(duration - _secondsShown); }
    bool IsWatched() const { return _secondsShown >= duration; }
    bool IsClosed() const { return _isClosed; }

    /// For the close button.
    void Close() { _isClosed = true; }

private:
    void OnEnabled() override;
    void OnFrame() override;

    float _secondsShown = 0.0f;
    bool _isClosed = false;
};

} // namespace Platform
