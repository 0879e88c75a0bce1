#pragma once

#include <string>

#include "framework/Prelude.h"
#include "framework/Utility/ObjectSummary.h"

namespace Korvale::Varnel::UpgradeSystem::inline Events {

/// Asks to add an amount, which may be negative, to the resource of exactly that name.
struct ResourceChangeEvent {
    std::string resourceName;
    float valueChange = 0.0f;

    SUMMARY_MEMBERS(resourceName, valueChange)
};

} // namespace Korvale::Varnel::UpgradeSystem::inline Events
