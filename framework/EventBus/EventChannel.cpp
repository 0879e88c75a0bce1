/*
 * Keeps one bus's listeners in the order they were added and delivers each event from the newest
 * to the oldest. Leaving only marks an entry, so listeners may come and go while an emit walks the
 * list by position; a sweep outside any emit erases the marked entries later. All channels share
 * one list of themselves, from which the total count is summed.
 */
#include "framework/EventBus/EventChannel.h"

#include <algorithm>

#include "framework/EventBus/EventBusConfigModule.h"
#include "platform/Diagnostics/Guard.h"
#include "platform/Diagnostics/Log.h"

namespace Korvale::Varnel::Common {
namespace {

// Created on first use, within the first channel's constructor. It therefore exists for channels
// that are static objects themselves, and is destroyed after them.
std::vector<const EventChannel*>& Channels() {
    static std::vector<const EventChannel*> channels;
    return channels;
}

const EventBusConfigModule& Config() {
    return EventBusConfigModule::Instance();
}

} // namespace

void EventChannel::Listener::Leave() {
    _hasLeft = true;
    _channel->_needsSweep = true;
    // The entry has to leave even when no config module exists, so this asks with `TryInstance`
    // and then just skips the log line.
    const EventBusConfigModule* config = EventBusConfigModule::TryInstance();
    if (config && config->LogRemoveListener) Log::Info("{}: Removing listener", _channel->_typeName);
}

EventChannel::EventChannel(const std::type_info& busType, Summarizer summarize)
    : _typeName(Extensions::GetFormattedName(busType)), _summarize(summarize) {
    Channels().push_back(this);
}

EventChannel::~EventChannel() {
    std::erase(Channels(), this);
}

std::weak_ptr<EventChannel::Listener> EventChannel::Add(std::unique_ptr<Listener> listener) {
    if (Config().LogAddListener) Log::Info("{}: Adding listener", _typeName);
    Sweep();
    listener->_channel = this;
    return _listeners.emplace_back(std::move(listener));
}

void EventChannel::Remove(const Listener& equal) {
    const bool logs = Config().LogRemoveListener;
    // Takes the oldest equal entry that is still on the list. A listener that was added twice has
    // to be removed twice.
    const auto found = std::ranges::find_if(
        _listeners, [&](const auto& listener) { return !listener->_hasLeft && listener->Equals(equal); });
    if (found != _listeners.end()) {
        (*found)->Leave();
    } else if (logs) {
        Log::Info("{}: Removing listener", _typeName);
    }
}

void EventChannel::Emit(Sender sender, const void* event) {
    MaybeLogEmit(event);
    if (_needsSweep) Sweep();

    ++_runningEmits;
    // The size is read once, so with three listeners the positions are 2, 1, 0, and one that is
    // appended during the emit first hears the next event.
    for (std::size_t i = _listeners.size(); i-- > 0;) {
        const Listener& listener = *_listeners[i];
        if (listener._hasLeft) continue;
        // Caught per listener, so that one failure neither keeps the event from the others nor
        // leaves `_runningEmits` raised, which would block sweeping for good.
        try {
            listener.Call(sender, event);
        } catch (const std::exception& error) {
            Log::Error(error.what());
        } catch (...) {
            ReportCurrentException();
        }
    }
    --_runningEmits;
}

int EventChannel::ListenerCount() const {
    return static_cast<int>(std::ranges::count_if(_listeners, &Listener::IsListening));
}

int EventChannel::TotalListenerCount() {
    int total = 0;
    for (const EventChannel* channel : Channels()) total += channel->ListenerCount();
    return total;
}

void EventChannel::MaybeLogEmit(const void* event) const {
    const EventBusConfigModule& config = Config();
    if (!config.LogEmit) return;
    std::string text = fmt::format("{}: Emitting to {} listeners", _typeName, ListenerCount());
    if (config.LogArguments) text.append("\n").append(_summarize(event));
    Log::Info(text);
}

void EventChannel::Sweep() {
    // A listener may emit or add on this same channel. Erasing then would shift the positions of
    // the outer loop, so the flag stays set for a later emit.
    if (_runningEmits > 0) return;
    // A destroyed target does not set `_needsSweep`. Its entry goes with the next `Add`, which
    // sweeps regardless, or when another listener's leaving prompts a sweep.
    std::erase_if(_listeners, [](const auto& listener) { return !listener->IsListening(); });
    _needsSweep = false;
}

} // namespace Korvale::Varnel::Common
