#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "framework/EventBus/EventChannel.h"
#include "framework/Utility/ObjectSummary.h"
#include "platform/Core/Callback.h"

namespace Korvale::Varnel::Common {

/// The base of an event whose listeners write an answer into it. Every other event reaches them read-only.
struct AnswerableEvent {};

template <class TEvent>
using EventArgument = std::conditional_t<std::is_base_of_v<AnswerableEvent, TEvent>, TEvent&, const TEvent&>;

/// A function that takes `(Sender, const TEvent&)` or nothing.
template <class TEvent>
using EventListener = Callback<Sender, EventArgument<TEvent>>;

/// The channel on which one type of news travels. `Subscriptions` is the usual way to listen.
///
/// An emit calls the listeners from the last added to the first and logs what they throw. It does not call
/// one that is added meanwhile, one that is removed before its turn, or one whose component is destroyed.
template <class TEvent>
class EventBus {
public:
    static const std::string& TypeName() { return Channel().TypeName(); }

    /// A listener that is added twice is called twice.
    static void AddListener(EventListener<TEvent> listener) { Add(std::move(listener)); }
    /// Adds a member function of `target`, or a lambda bound to `*target`.
    template <class Target, class Function>
    static void AddListener(Target* target, Function function) {
        Add({*target, std::move(function)});
    }

    /// Removes the earliest equal listener, if there is one.
    static void RemoveListener(EventListener<TEvent> listener) {
        Channel().Remove(Entry(std::move(listener)));
    }
    template <class Target, class Method>
    static void RemoveListener(Target* target, Method method) {
        RemoveListener({*target, method});
    }

    static void Emit(Sender sender, EventArgument<TEvent> e) { Channel().Emit(sender, &e); }

    static int GetListenerCount() { return Channel().ListenerCount(); }

private:
    friend class Subscriptions;

    class Entry final : public EventChannel::Listener {
    public:
        explicit Entry(EventListener<TEvent> listener)
            : _listener(std::move(listener)), _isEmpty(_listener == EventListener<TEvent>()) {}

        void Call(Sender sender, const void* event) const override {
            if (_isEmpty) throw std::invalid_argument("An event listener is empty");
            _listener(sender, const_cast<EventArgument<TEvent>>(*static_cast<const TEvent*>(event)));
        }
        bool Equals(const Listener& other) const override {
            return _listener == static_cast<const Entry&>(other)._listener;
        }
        bool IsOrphaned() const override { return !_isEmpty && !_listener; }

    private:
        EventListener<TEvent> _listener;
        bool _isEmpty;
    };

    static std::weak_ptr<EventChannel::Listener> Add(EventListener<TEvent> listener) {
        return Channel().Add(std::make_unique<Entry>(std::move(listener)));
    }

    static EventChannel& Channel() {
        static EventChannel channel(typeid(EventBus), [](const void* event) {
            return Extensions::ToObjectSummaryString(*static_cast<const TEvent*>(event));
        });
        return channel;
    }
};

} // namespace Korvale::Varnel::Common
