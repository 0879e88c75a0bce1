#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Core/Callback.h"
#include "platform/Diagnostics/Guard.h"

namespace Platform {

/// A list of listeners that content wires up: `obstacle.onDamage.Add(bricks, &BrickDestruction::OnHit)`.
/// Raising it calls the listeners it had at that moment, first added first, each guarded.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener) {
        Listeners& listeners = Editable();
        std::erase_if(listeners, [](const Listener& other) { return !other; });
        listeners.push_back(std::move(listener));
    }

    /// Adds a member function of `target`, or a lambda bound to it.
    template <class Target, class Function>
    void Add(Target&& target, Function function) {
        Add(Listener(target, std::move(function)));
    }

    /// Removes the first equal listener.
    void Remove(const Listener& listener) {
        Listeners& listeners = Editable();
        const auto found = std::find(listeners.begin(), listeners.end(), listener);
        if (found != listeners.end()) listeners.erase(found);
    }

    template <class Target, class Method>
    void Remove(Target&& target, Method method) {
        Remove(Listener(target, method));
    }

    void Clear() { _listeners.reset(); }
    bool HasListeners() const { return _listeners && !_listeners->empty(); }

    void operator()(Args... args) const {
        const std::shared_ptr<const Listeners> listeners = _listeners;
        if (!listeners) return;
        for (const Listener& listener : *listeners) Guarded([&] { listener(args...); });
    }

private:
    using Listeners = std::vector<Listener>;

    /// Leaves the list that a running raise is walking untouched.
    Listeners& Editable() {
        if (_listeners.use_count() != 1) {
            _listeners =
                _listeners ? std::make_shared<Listeners>(*_listeners) : std::make_shared<Listeners>();
        }
        return *_listeners;
    }

    std::shared_ptr<Listeners> _listeners;
};

} // namespace Platform
