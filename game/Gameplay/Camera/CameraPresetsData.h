#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"
#include "platform/Core/Math.h"
#include "platform/Data/DataNode.h"

namespace Korvale::Game {

struct CameraPreset {
    std::string name;
    Vector3 followOffset{0.0f};
    Vector3 angle{0.0f};

    void Read(const DataNode& node) {
        node.AllowOnly({"name", "followOffset", "angle"});
        name = node["name"].As<std::string>();
        followOffset = node["followOffset"].As<Vector3>();
        angle = node["angle"].As<Vector3>();
    }
};

/// The views of the run that remote values can choose from. The first is the one that the scene starts with.
struct CameraPresetsData {
    std::vector<CameraPreset> presets;

    void Read(const DataNode& node) {
        presets = node.As<std::vector<CameraPreset>>();
        if (presets.empty()) node.Fail("expected at least one preset");
    }
};

} // namespace Korvale::Game
