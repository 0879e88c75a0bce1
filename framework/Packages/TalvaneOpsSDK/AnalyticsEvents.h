#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/EventBus/EventBus.h"

namespace Korvale::Varnel::Common {

/// A named event with properties, which the analytics integrations pass on.
struct ConfigurableEvent {
    /// In the order they were given; names are distinct.
    using Parameters = std::vector<std::pair<std::string, AnyValue>>;

    std::string title;
    Parameters parameters;

    /// Emits one from alternating names and values: `Send("AdShow", {"context", place, "tries", 2})`.
    /// A pair without a text for its name, or without a value, is left out.
    static void Send(std::string title, const std::vector<AnyValue>& parameterDefinitions = {});

    SUMMARY_MEMBERS(title, parameters)
};

struct CustomAnalyticsEvent {
    std::string title;
    std::vector<std::string> paramNames;
    std::vector<float> parameters;

    SUMMARY_MEMBERS(title, paramNames, parameters)
};

struct LevelStartAnalyticsEvent {
    int levelIndex = 0;
    int score = 0;

    SUMMARY_MEMBERS(levelIndex, score)
};

struct LevelCompleteAnalyticsEvent {
    int levelIndex = 0;
    int score = 0;

    SUMMARY_MEMBERS(levelIndex, score)
};

struct LevelFailedAnalyticsEvent {
    int levelIndex = 0;
    int score = 0;

    SUMMARY_MEMBERS(levelIndex, score)
};

} // namespace Korvale::Varnel::Common
