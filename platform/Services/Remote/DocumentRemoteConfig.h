#pragma once

#include <atomic>
#include <mutex>

#include "platform/Services/Remote/Download.h"
#include "platform/Services/Remote/RemoteConfig.h"

namespace Platform {

/// The local remote-configuration client: its values are one flat JSON object at a URL, which it polls for
/// as long as someone listens for updates. `ServiceOptions::remoteUrl` holds over the source it is given.
class DocumentRemoteConfig final : public RemoteConfig {
public:
    /// Real seconds between polls.
    static constexpr double kPollInterval = 15.0;

    explicit DocumentRemoteConfig(DownloadLimits limits = {});

    void SetSource(std::string source) override;
    Task SetDefaultsAsync(Values defaults) override;
    Task FetchAsync(std::chrono::seconds cacheDuration) override;
    Task ActivateAsync() override;

    FetchInfo Info() const override;
    RemoteValue GetValue(std::string_view key) const override;

    void Update() override;

private:
    /// Counts as under way from this call until `work` has run on a worker.
    Task StartFetching(std::function<void()> work);
    bool IsFresh(std::chrono::seconds cacheDuration) const;
    ConfigUpdate Fetch();
    void Poll();

    const DownloadLimits _limits;
    const std::filesystem::path _assetFolder;
    /// The frame's wall-clock time, kept for the workers: the clock itself belongs to the main thread.
    std::atomic<DateTime> _now;
    std::atomic<int> _fetchesUnderWay = 0;
    double _nextPollTime = 0.0;

    mutable std::mutex _mutex;
    std::string _url;
    bool _isUrlFixed = false;
    Values _defaults;
    Values _fetched;
    Values _active;
    FetchInfo _info;
};

} // namespace Platform
