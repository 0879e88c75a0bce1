#pragma once

#include <vector>

#include "framework/Basic/Input/ISinglePointerRunnerInputListener.h"
#include "framework/Basic/Input/SinglePointerInputHandler.h"

namespace Korvale::Common::Input {

/// Tells its listeners, the last added first, how far the steering finger has moved since it landed.
class SinglePointerRunnerInputHandler final : public SinglePointerInputHandler {
public:
    /// While a finger is down, the listener hears the start at once.
    void AddListener(Ref<ISinglePointerRunnerInputListener> listener);
    /// While a finger is down, the listener hears the end first.
    void RemoveListener(Ref<ISinglePointerRunnerInputListener> listener);

private:
    void OnSinglePointerDown(const PointerEvent& eventData) override;
    void OnSinglePointerDrag(const PointerEvent& eventData) override;
    void OnSinglePointerUp(const PointerEvent& eventData) override;

    template <class Tell>
    void Broadcast(Tell tell);

    std::vector<Ref<ISinglePointerRunnerInputListener>> _listeners;
};

} // namespace Korvale::Common::Input
