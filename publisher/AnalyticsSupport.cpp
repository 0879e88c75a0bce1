/*
 * Turns event parameters into the form the analytics services take, either with their kinds kept
 * or all as text, and offers logging and start-up reporting. Both conversions share Convert, which
 * applies one of two visitors to each value.
 */
#include "publisher/AnalyticsSupport.h"

#include "platform/Diagnostics/Log.h"
#include "platform/Text/Format.h"

namespace PellodorSDK {
namespace {

struct AsText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return text; }
    // Needed beside the template below, which would otherwise take flags as numbers.
    std::string operator()(bool flag) const { return ToText(flag); }
    // The invariant culture keeps the decimal point the same on every device, whatever its
    // language.
    std::string operator()(auto number) const { return ToText(number, {}, Culture::Invariant()); }
};

struct AsOwnKind {
    AnalyticsValue operator()(int number) const { return std::int64_t{number}; }
    /// By way of its text, so that 0.1 does not become 0.10000000149.
    AnalyticsValue operator()(float number) const { return ParseDouble(AsText()(number)).value_or(number); }
    // Flags, texts and the missing value pass through unchanged; the two overloads above take the
    // numbers.
    AnalyticsValue operator()(const auto& value) const { return value; }
};

template <class Conversion>
AnalyticsParameters Convert(const ConfigurableEvent::Parameters& parameters) {
    // Order and repeated names are kept: entries are appended one by one and never merged.
    AnalyticsParameters converted;
    converted.reserve(parameters.size());
    for (const auto& [name, value] : parameters)
        converted.emplace_back(name, std::visit(Conversion(), value));
    return converted;
}

} // namespace

AnalyticsParameters ToAnalytics(const ConfigurableEvent::Parameters& parameters) {
    return Convert<AsOwnKind>(parameters);
}

AnalyticsParameters ToAnalyticsTexts(const ConfigurableEvent::Parameters& parameters) {
    return Convert<AsText>(parameters);
}

void PrintDict(const ConfigurableEvent::Parameters& inDict) {
    for (const auto& [name, value] : inDict) Log::Info("{} : {}", name, ValueText(value));
}

void SendBootstrapEvent(const std::string& stepName) {
    ConfigurableEvent::Send("*Bootstrap", {"bootstrap_step_name", stepName});
}

} // namespace PellodorSDK
