#pragma once

#include "platform/Services/Analytics/EventFile.h"
#include "platform/Services/Service.h"

namespace Platform {

/// The service that records what players do. The local client writes analytics/product.jsonl.
class ProductAnalytics : public Service<ProductAnalytics> {
public:
    struct Options {
        std::string serverUrl;
        std::string apiKey;
        bool isLogging = false;
        bool tracksSessions = false;
    };

    static std::unique_ptr<ProductAnalytics> MakeLocal();

    virtual void Initialize(const Options& options) = 0;
    /// They go with every later event.
    virtual void SetUserProperties(AnalyticsParameters properties) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

} // namespace Platform
