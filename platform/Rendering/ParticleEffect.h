#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Core/Color.h"
#include "platform/Core/Math.h"

namespace Platform {

class DataNode;

/// Each look is a picture in data/pictures/particles.
enum class ParticleLook { Glow, Spark, Star, Smoke, Dot, Ring, Confetti, Shard, Heart, Plus, Bubble, Coin };
inline constexpr std::array<std::string_view, 12> kParticleLookNames = {
    "Glow", "Spark", "Star", "Smoke", "Dot", "Ring", "Confetti", "Shard", "Heart", "Plus", "Bubble", "Coin"};

/// One kind of particle in an effect; docs/art.md describes the fields.
struct ParticleEmitter {
    struct Range {
        float least = 0.0f;
        float most = least;

        void Read(const DataNode& node);
    };

    ParticleLook look = ParticleLook::Glow;
    float additive = 0.0f;

    int burst = 0;
    float rate = 0.0f;
    float perUnit = 0.0f;
    float delay = 0.0f;
    float duration = std::numeric_limits<float>::infinity();
    Range life{0.5f};

    Vector3 at;
    float radius = 0.0f;
    Vector3 box;
    float ring = 0.0f;
    std::optional<Vector3> direction;
    float spread = 180.0f;
    Range speed;
    float gravity = 0.0f;
    float drag = 0.0f;
    float orbit = 0.0f;

    Range size{0.3f};
    std::vector<float> grow{1.0f};
    std::vector<float> fade{1.0f, 1.0f, 0.0f};
    std::vector<Color> color{kWhite};
    std::vector<Color> colors{kWhite};
    float spin = 0.0f;
    float stretch = 0.0f;
    bool isLevel = false;
    bool isLocal = false;
    bool isSteady = false;

    /// Whether it goes on emitting after its burst.
    bool IsContinuous() const { return rate > 0.0f || perUnit > 0.0f || isSteady; }
    void Read(const DataNode& node);
};

/// A file of data/effects.
struct ParticleEffect {
    std::vector<ParticleEmitter> emitters;

    /// Read once, then shared. Throws `DataError`.
    static const ParticleEffect& Load(std::string_view name);
    void Read(const DataNode& node);

    /// Seconds from its start until the last particle has gone, when it is stopped after `stopAfter`.
    double Length(double stopAfter) const;
};

} // namespace Platform
