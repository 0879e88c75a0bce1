#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Core/Event.h"
#include "platform/Services/Remote/RemoteValue.h"
#include "platform/Services/Service.h"
#include "platform/Time/Task.h"
#include "platform/Time/WallClock.h"

namespace Platform {

/// How the last fetch went.
struct FetchInfo {
    bool isSuccess = false;
    /// "Success", "Pending" before any fetch has ended, or what went wrong.
    std::string status = "Pending";
    /// Of the last fetch that succeeded.
    DateTime fetchTime;
};

/// News from the service: the keys whose values changed, or why it could not be asked.
struct ConfigUpdate {
    std::optional<std::string> error;
    std::vector<std::string> updatedKeys;
};

/// The service that tunes the game from afar. Fetched values are read only once they are activated.
/// Apart from `Instance` and `onUpdate`, any thread may use it.
class RemoteConfig : public Service<RemoteConfig> {
public:
    using Values = std::map<std::string, RemoteValue, std::less<>>;

    static std::unique_ptr<RemoteConfig> MakeLocal();

    /// Raised on the main thread. The changed values are fetched by then, and wait to be activated.
    Event<const ConfigUpdate&> onUpdate;

    /// A file, http or https URL, or the path of a document shipped with the program.
    virtual void SetSource(std::string source) = 0;
    virtual Task SetDefaultsAsync(Values defaults) = 0;
    /// Values fetched less than `cacheDuration` ago are not asked for again.
    virtual Task FetchAsync(std::chrono::seconds cacheDuration) = 0;
    virtual Task ActivateAsync() = 0;

    virtual FetchInfo Info() const = 0;
    /// The activated value, else the default.
    virtual RemoteValue GetValue(std::string_view key) const = 0;
};

} // namespace Platform
