#pragma once

#include "platform/Services/Analytics/EventFile.h"
#include "platform/Services/Service.h"

namespace Platform {

/// The analytics of the platform services. The local client writes analytics/platform.jsonl.
class PlatformAnalytics : public Service<PlatformAnalytics> {
public:
    static constexpr const char* kLevelStartEvent = "level_start";
    static constexpr const char* kLevelEndEvent = "level_end";
    static constexpr const char* kLevelParameter = "level";
    static constexpr const char* kLevelNameParameter = "level_name";

    static std::unique_ptr<PlatformAnalytics> MakeLocal();

    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

} // namespace Platform
