/*
 * Serves configuration values from a JSON document that workers download. Values move through
 * stages: a fetch fills `_fetched`, activation copies that to `_active`, and `GetValue` reads
 * `_active` before `_defaults`. A poll only fetches and tells listeners what changed, so they
 * still have to activate. `_mutex` guards the source, the value sets and the fetch info, which the
 * main thread and workers share.
 */
#include "platform/Services/Remote/DocumentRemoteConfig.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/Data/Assets.h"
#include "platform/Services/ServiceOptions.h"
#include "platform/Time/MainThread.h"
#include "platform/Time/Time.h"

namespace Platform {
namespace {

using Values = RemoteConfig::Values;

bool IsUrl(std::string_view source) {
    return source.find(":/") != std::string_view::npos;
}

/// A field that holds null, a list or an object has no value.
Values ParseDocument(const std::string& text) {
    // Parsing without exceptions gives a discarded value for bad text. That is not an object
    // either, so both cases end as the `DownloadError` that `Fetch` handles.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) throw DownloadError("the document is not a JSON object");

    Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) values.emplace(key, value.get<std::string>());
        // Kept as JSON text: 1.5 becomes "1.5" and true becomes "true".
        if (value.is_number() || value.is_boolean()) values.emplace(key, value.dump());
    }
    return values;
}

RemoteValue Find(const Values& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? RemoteValue() : found->second;
}

std::vector<std::string> ChangedKeys(const Values& before, const Values& after) {
    Values either = after;
    // Adds the keys that only `before` has, so removed ones are compared too. From {a:1, b:2} to
    // {b:2, c:3}, the candidates are a, b and c, and b drops out as equal.
    either.insert(before.begin(), before.end());
    std::vector<std::string> keys;
    for (const auto& [key, value] : either) {
        if (Find(before, key) != Find(after, key)) keys.push_back(key);
    }
    return keys;
}

} // namespace

std::unique_ptr<RemoteConfig> RemoteConfig::MakeLocal() {
    return std::make_unique<DocumentRemoteConfig>();
}

DocumentRemoteConfig::DocumentRemoteConfig(DownloadLimits limits)
    : _limits(limits),
      _assetFolder(Assets::Folder()),
      _now(WallClock::UtcNow()),
      _nextPollTime(Time::RealNow() + kPollInterval) {
    if (const auto& url = ServiceOptions::Current().remoteUrl) {
        // Unlike in `SetSource`, a plain path is not joined to the asset folder.
        _url = IsUrl(*url) ? *url : FileUrl(*url);
        _isUrlFixed = true;
    }
}

void DocumentRemoteConfig::SetSource(std::string source) {
    const std::scoped_lock lock(_mutex);
    if (!_isUrlFixed) _url = IsUrl(source) ? std::move(source) : FileUrl(_assetFolder / source);
}

Task DocumentRemoteConfig::SetDefaultsAsync(Values defaults) {
    return Task::Run([this, defaults = std::move(defaults)] {
        const std::scoped_lock lock(_mutex);
        _defaults = defaults;
    });
}

Task DocumentRemoteConfig::FetchAsync(std::chrono::seconds cacheDuration) {
    return StartFetching([this, cacheDuration] {
        if (!IsFresh(cacheDuration)) Fetch();
    });
}

Task DocumentRemoteConfig::ActivateAsync() {
    return Task::Run([this] {
        const std::scoped_lock lock(_mutex);
        // Replaces the whole set, so a key that has left the document falls back to its default.
        _active = _fetched;
    });
}

FetchInfo DocumentRemoteConfig::Info() const {
    const std::scoped_lock lock(_mutex);
    return _info;
}

RemoteValue DocumentRemoteConfig::GetValue(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    return Find(_active.contains(key) ? _active : _defaults, key);
}

void DocumentRemoteConfig::Update() {
    _now = WallClock::UtcNow();
    if (Time::RealNow() < _nextPollTime) return;
    // Counted from now, so a long stall leads to one poll and not to a burst. A poll skipped below
    // also waits for the next interval.
    _nextPollTime = Time::RealNow() + kPollInterval;
    if (_fetchesUnderWay == 0 && onUpdate.HasListeners()) StartFetching([this] { Poll(); });
}

Task DocumentRemoteConfig::StartFetching(std::function<void()> work) {
    // Counted before the task exists, so its continuation cannot take the count below zero.
    ++_fetchesUnderWay;
    Task fetch = Task::Run(std::move(work));
    fetch.ContinueWith([this](const Task&) { --_fetchesUnderWay; });
    return fetch;
}

bool DocumentRemoteConfig::IsFresh(std::chrono::seconds cacheDuration) const {
    const FetchInfo info = Info();
    const auto age = _now.load() - info.fetchTime;
    // A fetch 600 seconds old is fresh for a duration of 3600, while a duration of zero forces a
    // new one. A negative age, after the clock was set back, is not fresh.
    return info.isSuccess && age.count() >= 0 && age < cacheDuration;
}

ConfigUpdate DocumentRemoteConfig::Fetch() {
    std::unique_lock lock(_mutex);
    const std::string url = _url;
    // Released for the download, so that `GetValue` does not wait for the network.
    lock.unlock();

    try {
        Values values = ParseDocument(Download(url, _limits));
        lock.lock();
        // Nobody acts on values while the last fetch stands as failed, so after one they are all news.
        ConfigUpdate update{.updatedKeys = ChangedKeys(_info.isSuccess ? _fetched : Values(), values)};
        _fetched = std::move(values);
        _info = {.isSuccess = true, .status = "Success", .fetchTime = _now};
        return update;
    } catch (const DownloadError& error) {
        // Download and parse errors arise before the lock is taken again above, so this does not
        // lock twice. The values and time of the last success stay.
        lock.lock();
        _info.isSuccess = false;
        _info.status = fmt::format("Failure ({})", error.what());
        return {.error = error.what()};
    }
}

void DocumentRemoteConfig::Poll() {
    ConfigUpdate update = Fetch();
    // An unchanged document is not news, but a failure is reported after each failed poll.
    if (!update.error && update.updatedKeys.empty()) return;
    MainThread::Post([self = Ref<RemoteConfig>(*this), update = std::move(update)] {
        // The client may be gone by the time the main thread gets here.
        if (self) self->onUpdate(update);
    });
}

} // namespace Platform
