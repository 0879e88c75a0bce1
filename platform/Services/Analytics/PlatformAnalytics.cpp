/*
 * Appends platform events to their own event file, without user properties, so a line holds just
 * the time, the name and the parameters.
 */
#include "platform/Services/Analytics/PlatformAnalytics.h"

namespace Platform {
namespace {

class LocalPlatformAnalytics final : public PlatformAnalytics {
public:
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        _file.Append(name, parameters);
    }

private:
    EventFile _file{"platform"};
};

} // namespace

std::unique_ptr<PlatformAnalytics> PlatformAnalytics::MakeLocal() {
    return std::make_unique<LocalPlatformAnalytics>();
}

} // namespace Platform
