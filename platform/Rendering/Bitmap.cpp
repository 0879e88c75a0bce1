/*
 * Turns SVG files into premultiplied pixels, shrinks pictures by averaging, and writes them out as
 * PNG. SDL's surfaces begin at the top and bitmaps at the bottom, so both loading and saving go
 * through `Row`, which turns the order round. Smart pointers hold the surfaces and the stream, so
 * that a throw frees them too.
 */
#include "platform/Rendering/Bitmap.h"

#include <memory>

#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/Data/Assets.h"

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Counted from the bottom, while a surface begins with its top row.
std::uint8_t* Row(const Surface& surface, int y) {
    // Steps by the pitch, since SDL may pad its rows. In a surface 4 high, y = 0 gives row 3, the
    // last in memory.
    return static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t{surface->h - 1 - y} * surface->pitch;
}

} // namespace

Bitmap::Bitmap(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

Bitmap Bitmap::FromSvg(std::string_view path, int maxWidth, int maxHeight) {
    const std::string svg = Assets::ReadFile(path);
    // The stream reads the string's memory in place, so `svg` has to outlive it. The extra byte is
    // the null that ends the text.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.c_str(), static_cast<int>(svg.size()) + 1), SDL_RWclose);
    const Surface surface(IMG_LoadSizedSVG_RW(source.get(), maxWidth, maxHeight), SDL_FreeSurface);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        throw DataError(fmt::format("data/{}: expected an SVG picture with a width and a height", path));
    }

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* in = Row(surface, y);
        for (int x = 0; x < bitmap.width; ++x, in += 4) {
            // Premultiplies in ints, as the product would not fit a byte: 200 at alpha 128 becomes
            // 25600 / 255 = 100.
            bitmap.At(x, y) = Pixel(glm::ivec3(in[0], in[1], in[2]) * int{in[3]} / 255, in[3]);
        }
    }
    return bitmap;
}

// Columns and rows that do not fill a square are dropped: a width of 5 shrunk by 2 gives 2. The
// factor must be at least 1.
Bitmap Bitmap::Shrunk(int factor) const {
    Bitmap small(width / factor, height / factor);
    const int samples = factor * factor;
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            glm::ivec4 sum(0);
            // Walks the square row by row: with a factor of 2, i = 3 reads the offset (1, 1).
            for (int i = 0; i < samples; ++i) sum += At(x * factor + i % factor, y * factor + i / factor);
            small.At(x, y) = sum / samples;
        }
    }
    return small;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24),
                          SDL_FreeSurface);
    // Without a surface the loop is skipped, and the check below reports the failure.
    for (int y = 0; surface && y < height; ++y) {
        std::uint8_t* out = Row(surface, y);
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < 3; ++channel) *out++ = At(x, y)[channel];
        }
    }
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

} // namespace Platform
