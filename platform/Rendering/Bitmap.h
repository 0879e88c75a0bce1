#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include <glm/gtc/type_precision.hpp>

namespace Platform {

/// Pixels in memory: red, green, blue and alpha, premultiplied, with the bottom row first.
struct Bitmap {
    using Pixel = glm::u8vec4;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap(int columns, int rows);
    /// An SVG file below data/, as large as fits that size, or at its own size. Throws `DataError`.
    static Bitmap FromSvg(std::string_view path, int maxWidth = 0, int maxHeight = 0);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Each square of `factor` pixels a side averaged into one.
    Bitmap Shrunk(int factor) const;
    /// Without alpha. Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace Platform
