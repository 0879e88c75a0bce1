#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Core/Math.h"

namespace Platform {

/// The four words of a generator. All zeros can never produce a draw.
struct RandomState {
    std::array<std::uint32_t, 4> words{};

    /// As {"s0":…,"s1":…,"s2":…,"s3":…}.
    std::string ToJson() const;
    /// None for text that is not such an object, and for the all-zero state.
    static std::optional<RandomState> FromJson(std::string_view json);

    bool operator==(const RandomState&) const = default;
};

/// A small, repeatable random generator (xorshift128).
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 1);

    RandomState State() const { return _state; }
    /// Throws `std::invalid_argument` for the all-zero state.
    void SetState(RandomState state);

    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    Vector3 InsideUnitSphere();

private:
    std::uint32_t Next();

    RandomState _state;
};

/// The one generator that the game's rules draw from. Whatever is only seen or heard has its own, so that
/// play is the same with and without drawing.
RandomGenerator& Random();

} // namespace Platform
