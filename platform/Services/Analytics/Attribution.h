#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/Core/Callback.h"
#include "platform/Services/Service.h"

namespace Platform {

/// The service that ties installs and earnings to campaigns, with its companion for advert revenue.
/// The local client writes analytics/attribution.jsonl.
class Attribution : public Service<Attribution> {
public:
    using Values = std::map<std::string, std::string>;

    struct Options {
        std::string devKey;
        std::string appId;
        bool isDebug = false;
        /// Told, after the start, where the install came from.
        Callback<const Values&> onConversionData;
    };

    struct AdRevenue {
        std::string networkName;
        int mediationNetwork = 0;
        double revenue = 0.0;
        std::string currency;
        Values extras;
    };

    static std::unique_ptr<Attribution> MakeLocal();

    virtual void Initialize(Options options) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(std::string_view name, const Values& values) = 0;

    virtual void StartAdRevenue(bool isDebug) = 0;
    virtual void LogAdRevenue(const AdRevenue& report) = 0;
};

} // namespace Platform
