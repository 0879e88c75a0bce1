#pragma once

#include <string>

#include "tests/playtest/Driver.h"

namespace Playtest {

/// The class name of the current flow state, such as "LevelStartState"; empty in a scene without one.
std::string FlowStateName();

/// One line of JSON that is the same whenever the options, the store and the play were.
std::string DescribeState(const Driver& game);

/// The whole store as one line of JSON.
std::string DescribeStore();

} // namespace Playtest
