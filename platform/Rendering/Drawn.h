#pragma once

#include "platform/Scene/Component.h"

namespace Platform {

/// The base of a component `T` that the renderer must find: it is listed while it is active and enabled.
template <class T, class Base = Component>
class Drawn : public Base {
public:
    /// In the order they were enabled.
    static Roster<T>& All() {
        static Roster<T> listed;
        return listed;
    }

protected:
    void OnEnabled() override { All().Join(static_cast<T&>(*this), _seat); }
    void OnDisabled() override { All().Leave(_seat); }

private:
    typename Roster<T>::Seat _seat;
};

} // namespace Platform
