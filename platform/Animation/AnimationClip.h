#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Animation/ChannelMotion.h"
#include "platform/Data/DataNode.h"

namespace Platform {

/// How some objects move for a while, and the events on the way. docs/animation.md describes the file.
struct AnimationClip {
    /// The numbers of an object that a clip can key.
    // clang-format off
    enum Channel {
        X, Y, Z, RotationX, RotationY, RotationZ, ScaleX, ScaleY, ScaleZ, Red, Green, Blue, Alpha, Active,
        ChannelCount
    };
    // clang-format on

    struct Track {
        std::string path;
        bool isOptional = false;
        std::vector<std::pair<Channel, ChannelMotion>> motions;
        /// To say where a path that leads nowhere is written.
        DataNode source;
    };

    struct Marker {
        float time = 0.0f;
        std::string name;
    };

    /// The clip in data/animations/<name>.json.
    static const AnimationClip& Load(std::string_view name);

    /// Seconds, more than 0.
    float length = 1.0f;
    bool loops = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Marker> events;

    void Read(const DataNode& node);
    /// For a node that has other fields beside a clip's.
    void ReadFields(const DataNode& node);
    bool HasEvent(std::string_view name) const;
};

} // namespace Platform
