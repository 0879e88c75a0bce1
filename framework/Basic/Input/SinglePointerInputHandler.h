#pragma once

#include <limits>

#include "framework/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/UI/PointerHandler.h"

namespace Korvale::Common::Input {

/// Follows the first finger that lands on its element and ignores all others until that one lifts.
class SinglePointerInputHandler : public Component, public PointerHandler {
public:
    static constexpr int NullPointerID = std::numeric_limits<int>::min();

    /// Whether a finger is down.
    bool Input() const { return _pointerId != NullPointerID; }

    void OnPointerDown(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;

protected:
    virtual void OnSinglePointerDown(const PointerEvent& eventData) = 0;
    virtual void OnSinglePointerDrag(const PointerEvent& eventData) = 0;
    virtual void OnSinglePointerUp(const PointerEvent& eventData) = 0;

    /// Releases a held finger, with an event whose positions are zero.
    void OnDisabled() override;

private:
    int _pointerId = NullPointerID;
};

} // namespace Korvale::Common::Input
