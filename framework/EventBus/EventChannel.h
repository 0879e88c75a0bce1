#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/Prelude.h"

namespace Korvale::Varnel::Common {

/// Who emitted an event: usually `this`, or null. It is only good for comparing.
using Sender = const void*;

/// The listener list behind one `EventBus`, with everything that does not depend on the event's type.
class EventChannel {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void Call(Sender sender, const void* event) const = 0;
        /// `other` listens to the same type of event.
        virtual bool Equals(const Listener& other) const = 0;
        /// Whether it was bound to something that has been destroyed since.
        virtual bool IsOrphaned() const = 0;

        /// Takes this very entry off its channel.
        void Leave();

    private:
        friend EventChannel;

        bool IsListening() const { return !_hasLeft && !IsOrphaned(); }

        EventChannel* _channel = nullptr;
        bool _hasLeft = false;
    };

    using Summarizer = std::string (*)(const void* event);

    EventChannel(const std::type_info& busType, Summarizer summarize);
    ~EventChannel();
    EventChannel(const EventChannel&) = delete;
    EventChannel& operator=(const EventChannel&) = delete;

    const std::string& TypeName() const { return _typeName; }

    std::weak_ptr<Listener> Add(std::unique_ptr<Listener> listener);
    void Remove(const Listener& equal);
    void Emit(Sender sender, const void* event);

    int ListenerCount() const;
    /// Over all event types. It stays level from one scene load to the next unless listeners leak.
    static int TotalListenerCount();

private:
    void MaybeLogEmit(const void* event) const;
    void Sweep();

    std::string _typeName;
    Summarizer _summarize;
    /// While an emit runs, entries are only appended or marked as having left, so positions hold.
    std::vector<std::shared_ptr<Listener>> _listeners;
    int _runningEmits = 0;
    bool _needsSweep = false;
};

} // namespace Korvale::Varnel::Common
