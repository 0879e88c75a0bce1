/*
 * Packs a set of layer numbers into one 32-bit word.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace Platform {

inline constexpr int kLayerCount = 32;

/// A set of layers, one bit each.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {UINT32_MAX}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        // Layers 1 and 3 give binary 1010. A layer must be 0 to 31, since a longer shift is
        // undefined.
        for (const int layer : layers) mask.bits |= 1U << layer;
        return mask;
    }

    constexpr bool Contains(int layer) const { return ((bits >> layer) & 1U) != 0; }
};

} // namespace Platform
