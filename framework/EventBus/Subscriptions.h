#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "framework/EventBus/EventBus.h"

namespace Korvale::Varnel::Common {

/// The bus listeners of one owner, which leave together when it is cleared or destroyed.
///
///     void OnEnabled() override {
///         _subscriptions.Add(this, &MoneyManager::OnLevelCompleted); // (Sender, const LevelCompletedEvent&)
///         _subscriptions.Add<TappedToPlayEvent>(this, &MoneyManager::Refresh); // takes nothing
///     }
///     void OnDisabled() override { _subscriptions.Clear(); }
class Subscriptions {
public:
    Subscriptions() = default;
    ~Subscriptions() { Clear(); }
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    /// Listens with a member function of `target`, or a lambda bound to `*target`.
    template <class TEvent, class Target, class Function>
    void Add(Target* target, Function function) {
        _listeners.push_back(EventBus<TEvent>::Add({*target, std::move(function)}));
    }

    /// Listens for the event that the member function takes.
    template <int = 0, class Target, class Class, class Argument>
    void Add(Target* target, void (Class::*method)(Sender, Argument)) {
        Add<std::remove_cvref_t<Argument>>(target, method);
    }
    template <int = 0, class Target, class Class, class Argument>
    void Add(Target* target, void (Class::*method)(Sender, Argument) const) {
        Add<std::remove_cvref_t<Argument>>(target, method);
    }

    void Clear();

private:
    std::vector<std::weak_ptr<EventChannel::Listener>> _listeners;
};

} // namespace Korvale::Varnel::Common
