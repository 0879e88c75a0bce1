/*
 * A colour as four floats, with arithmetic that works on each channel separately. Nothing here
 * clamps, so a sum or difference may leave 0..1, which lets a difference serve as a step between
 * two colours.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform {

/// A colour as it appears on screen, each channel in 0..1, not premultiplied.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        // For 0xFF8000, channel(8) shifts down to 0xFF80 and masks that to 0x80, which is 128 /
        // 255 or about 0.502.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
    constexpr Color operator-(Color other) const {
        return {r - other.r, g - other.g, b - other.b, a - other.a};
    }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    // Scales alpha along with the rest; to change the opacity alone, use WithAlpha.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace Platform
