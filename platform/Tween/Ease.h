#pragma once

#include <vector>

namespace Platform {

class DataNode;

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Maps progress in 0..1 to how far along the way the value is.
float Evaluate(Ease ease, float progress);
/// From an enumerator's name in a data file.
Ease ReadEase(const DataNode& node);

/// A smooth curve through keys in order of time, level beyond its ends.
struct Curve {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inSlope = 0.0f;
        float outSlope = 0.0f;
    };

    std::vector<Key> keys;

    float Evaluate(float time) const;
};

} // namespace Platform
