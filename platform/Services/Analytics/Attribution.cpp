/*
 * Stands in for the attribution service by appending events and advert revenue to one event file.
 * `Initialize` must come before `Start`, which takes the receiver from the stored options. Both
 * kinds of report end in `Record`, each with its own debug flag.
 */
#include "platform/Services/Analytics/Attribution.h"

#include "platform/Diagnostics/Log.h"
#include "platform/Services/Analytics/EventFile.h"
#include "platform/Time/MainThread.h"

namespace Platform {
namespace {

class LocalAttribution final : public Attribution {
public:
    void Initialize(Options options) override { _options = std::move(options); }

    void Start() override {
        // Posted, so the receiver hears of the install after `Start` has returned. It is copied
        // into the action, which then needs nothing from this object.
        MainThread::Post([receiver = _options.onConversionData] { receiver({{"source", "organic"}}); });
    }

    void SendEvent(std::string_view name, const Values& values) override {
        Record(name, {values.begin(), values.end()}, _options.isDebug);
    }

    void StartAdRevenue(bool isDebug) override { _isRevenueDebug = isDebug; }

    void LogAdRevenue(const AdRevenue& report) override {
        AnalyticsParameters parameters{{"network_name", report.networkName},
                                       {"mediation_network", std::int64_t{report.mediationNetwork}},
                                       {"revenue", report.revenue},
                                       {"currency", report.currency}};
        // The extras come last, so one named "currency" would replace the fixed value when the
        // line is built.
        parameters.insert(parameters.end(), report.extras.begin(), report.extras.end());
        Record("ad_revenue", parameters, _isRevenueDebug);
    }

private:
    void Record(std::string_view name, const AnalyticsParameters& parameters, bool isDebug) {
        if (isDebug) Log::Info("Attribution: recording {}", name);
        _file.Append(name, parameters);
    }

    EventFile _file{"attribution"};
    Options _options;
    bool _isRevenueDebug = false;
};

} // namespace

std::unique_ptr<Attribution> Attribution::MakeLocal() {
    return std::make_unique<LocalAttribution>();
}

} // namespace Platform
