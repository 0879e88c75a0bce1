#pragma once

#include <string>

#include "framework/Packages/TalvaneOpsSDK/AnalyticsEvents.h"
#include "platform/Services/Analytics/EventFile.h"
#include "publisher/Prelude.h"

// What the analytics integrations share. What they send is in the invariant form. A parameter without a value
// goes out without one, or as empty text where every value is text.
namespace PellodorSDK {

/// Each value keeps its kind, and a missing one stays missing.
AnalyticsParameters ToAnalytics(const ConfigurableEvent::Parameters& parameters);
/// Each value becomes its text, and a missing one the empty text.
AnalyticsParameters ToAnalyticsTexts(const ConfigurableEvent::Parameters& parameters);

/// Logs one line for each entry.
void PrintDict(const ConfigurableEvent::Parameters& inDict);

/// Levels are counted from 0 and reported from 1.
inline std::int64_t LevelNumberOf(int levelIndex) {
    return std::int64_t{levelIndex} + 1;
}

/// Tells analytics that a step of the start-up is done.
void SendBootstrapEvent(const std::string& stepName);

} // namespace PellodorSDK
