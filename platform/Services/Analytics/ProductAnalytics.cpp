#include "platform/Services/Analytics/ProductAnalytics.h"

namespace Platform {
namespace {

class LocalProductAnalytics final : public ProductAnalytics {
public:
    // Nothing leaves the device, so there is no connection to set up.
    void Initialize(const Options& /*options*/) override {}

    void SetUserProperties(AnalyticsParameters properties) override {
        _userProperties = std::move(properties);
    }

    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        _file.Append(name, parameters, &_userProperties);
    }

private:
    EventFile _file{"product"};
    AnalyticsParameters _userProperties;
};

} // namespace

std::unique_ptr<ProductAnalytics> ProductAnalytics::MakeLocal() {
    return std::make_unique<LocalProductAnalytics>();
}

} // namespace Platform
