#pragma once

#include <string>

#include "content/Prelude.h"
#include "platform/Core/Color.h"
#include "platform/Data/DataNode.h"
#include "platform/Scene/Template.h"

namespace Content {

/// How a projectile looks and sounds. The colour tints its three effects.
struct ProjectileLook {
    /// Flies toward its +z.
    std::string model;
    float speed = 42.0f;
    Color color = kWhite;
    std::string trail = "shots/Trail";
    std::string flash = "shots/Flash";
    std::string hit = "shots/Hit";
    std::string sound = "Shot";

    void Read(const DataNode& node);
};

Template ProjectileTemplate(const ProjectileLook& look);
/// With the shot's sound.
Template MuzzleFlashTemplate(const ProjectileLook& look);

} // namespace Content
