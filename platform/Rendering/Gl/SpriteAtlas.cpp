#include "platform/Rendering/Gl/SpriteAtlas.h"

#include "platform/Data/DataNode.h"
#include "platform/Diagnostics/Log.h"

namespace Platform {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
constexpr int kLargestPackedSide = 640;
/// The textures may hold this many pages, or views, of pixels; whichever is more.
constexpr int kMostPages = 3;
constexpr int kMostViews = 8;
constexpr float kSmallestSide = 16.0f;
constexpr float kLargestSide = 1536.0f;
/// Sizes go in steps, so that a picture that grows is not painted again every frame.
constexpr float kStepsPerDoubling = 4.0f;
/// Portraits take longer to paint, and one is stretched by up to this much rather than painted at twice the
/// size.
constexpr float kPortraitStepsPerDoubling = 1.0f;
constexpr float kPortraitStretch = 1.1f;
/// Plain filtering shrinks a picture by this much without fraying it.
constexpr float kMostShrinking = 1.5f;
constexpr int kShelfStep = 16;
/// A frame that spreads its painting paints this many pixels beyond its first picture. A count rather than a
/// time, so that what a frame shows does not depend on the machine's speed.
constexpr std::int64_t kPixelsPerFrame = 256 * 256;

int LongerSide(const Sprite& sprite, Vector2 pixelSize) {
    const Vector2 own = sprite.Size();
    const Vector2 scale = glm::abs(pixelSize) / own;
    const bool isPortrait = !sprite.ModelName().empty();
    const float side =
        std::max(scale.x, scale.y) * std::max(own.x, own.y) / (isPortrait ? kPortraitStretch : 1.0f);
    const float steps = isPortrait ? kPortraitStepsPerDoubling : kStepsPerDoubling;
    const float stepped = std::exp2(std::ceil(std::log2(std::max(kSmallestSide, side)) * steps) / steps);
    return RoundToInt(std::min(stepped, kLargestSide));
}

/// With its edge repeated all round, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            padded.At(x, y) =
                bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
        }
    }
    return padded;
}

void Upload(GLuint texture, glm::ivec2 corner, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

} // namespace

SpriteAtlas::SpriteAtlas(Portraitist portraitist) : _portraitist(std::move(portraitist)) {
    Reset();
}

SpriteRegion SpriteAtlas::Find(const Sprite& sprite, Vector2 pixelSize) {
    return Find(_packed, sprite, pixelSize, &SpriteAtlas::Pack);
}

SpriteRegion SpriteAtlas::FindRepeating(const Sprite& sprite, Vector2 pixelSize) {
    return Find(_repeating, sprite, pixelSize, &SpriteAtlas::PlaceRepeating);
}

Vector2 SpriteAtlas::SizeOf(const Sprite& sprite) {
    if (std::ranges::find(_broken, sprite.Name()) != _broken.end()) return Vector2(1.0f);
    try {
        return sprite.Size();
    } catch (const DataError&) {
        // `Find` reports it.
        return Vector2(1.0f);
    }
}

void SpriteAtlas::BeginFrame(glm::ivec2 viewSize, bool spreads, bool isNewScene) {
    const std::int64_t most = std::max(std::int64_t{kMostPages} * kPageWidth * kPageHeight,
                                       std::int64_t{kMostViews} * viewSize.x * viewSize.y);
    // The first frame of a new scene paints much of its view anew anyway, so that a scene seldom has to.
    const bool isFull = _pixelCount > (spreads && isNewScene ? most / 2 : most);
    if (isFull) Reset();
    // Spread over frames, all that the view shows would be missing for a while.
    _spreads = spreads && !isFull;
    _paintedThisFrame = 0;
}

bool SpriteAtlas::MayPaint(int side) const {
    return !_spreads || _paintedThisFrame == 0 ||
           _paintedThisFrame + std::int64_t{side} * side <= kPixelsPerFrame;
}

SpriteRegion SpriteAtlas::Find(Regions& regions, const Sprite& sprite, Vector2 pixelSize, Placer place) {
    if (!sprite) return _white;
    if (std::ranges::find(_broken, sprite.Name()) != _broken.end()) return _clear;
    try {
        const int side = LongerSide(sprite, pixelSize);
        Sizes& sizes = regions[sprite.Name()];
        const auto nearest = sizes.lower_bound(side);
        if (nearest != sizes.end() && nearest->first <= ToInt(side * kMostShrinking)) return nearest->second;
        if (!MayPaint(side)) {
            if (sizes.empty()) return _clear;
            return nearest != sizes.end() ? nearest->second : std::prev(sizes.end())->second;
        }
        _paintedThisFrame += std::int64_t{side} * side;
        return sizes[side] = (this->*place)(Paint(sprite, side));
    } catch (const DataError& error) {
        Log::Error(error.what());
        _broken.push_back(sprite.Name());
        return _clear;
    }
}

Bitmap SpriteAtlas::Paint(const Sprite& sprite, int longerSide) const {
    if (!sprite.ModelName().empty()) return _portraitist(sprite.ModelName(), longerSide);
    return Bitmap::FromSvg(sprite.Path(), longerSide, longerSide);
}

SpriteRegion SpriteAtlas::Pack(const Bitmap& bitmap) {
    if (std::max(bitmap.width, bitmap.height) > kLargestPackedSide)
        return PlaceAlone(bitmap, GL_CLAMP_TO_EDGE);
    const Bitmap padded = Padded(bitmap);
    Shelf& shelf = ShelfFor({padded.width, padded.height});
    Upload(shelf.texture, shelf.corner, padded);
    const Vector2 page(kPageWidth, kPageHeight);
    const Rect uv{Vector2(shelf.corner + 1) / page, Vector2(bitmap.width, bitmap.height) / page};
    shelf.corner.x += padded.width;
    return {shelf.texture, uv};
}

SpriteRegion SpriteAtlas::PlaceRepeating(const Bitmap& bitmap) {
    return PlaceAlone(bitmap, GL_REPEAT);
}

SpriteRegion SpriteAtlas::PlaceAlone(const Bitmap& bitmap, GLint wrap) {
    const GLuint texture =
        _textures.emplace_back(MakeTexture(GL_RGBA8, bitmap.width, bitmap.height, wrap)).Name();
    Upload(texture, {0, 0}, bitmap);
    _pixelCount += bitmap.width * bitmap.height;
    return {texture, {{0.0f, 0.0f}, {1.0f, 1.0f}}};
}

SpriteAtlas::Shelf& SpriteAtlas::ShelfFor(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        const bool isSnug = shelf.height >= height && shelf.height <= height * 2;
        if (isSnug && shelf.corner.x + size.x <= kPageWidth) return shelf;
    }
    if (_page == 0 || _pageTop + height > kPageHeight) {
        _page = _textures.emplace_back(MakeTexture(GL_RGBA8, kPageWidth, kPageHeight)).Name();
        _pageTop = 0;
        _pixelCount += kPageWidth * kPageHeight;
    }
    _shelves.push_back({_page, {0, _pageTop}, height});
    _pageTop += height;
    return _shelves.back();
}

void SpriteAtlas::Reset() {
    _packed.clear();
    _repeating.clear();
    _shelves.clear();
    _textures.clear();
    _page = 0;
    _pixelCount = 0;

    Bitmap dot(1, 1);
    _clear = Pack(dot);
    dot.At(0, 0) = Bitmap::Pixel(255);
    _white = Pack(dot);
}

} // namespace Platform
