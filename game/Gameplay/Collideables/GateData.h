#pragma once

#include <string>

#include "game/Prelude.h"
#include "platform/Data/DataNode.h"

namespace Korvale::Game {

/// What the stat gates of one kind have in common.
struct GateData {
    /// From a gate's value to the number it shows.
    float multiplier = 1.0f;
    /// The value step of one hit.
    float additionToGates = 1.0f;
    std::string header;

    void Read(const DataNode& node);
};

} // namespace Korvale::Game
