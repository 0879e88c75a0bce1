#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Rendering/Bitmap.h"
#include "platform/Rendering/Gl/GlObject.h"
#include "platform/Rendering/Sprite.h"

namespace Platform {

/// Where a sprite's pixels are, with premultiplied alpha.
struct SpriteRegion {
    GLuint texture = 0;
    /// `position` belongs to the picture's bottom left.
    Rect uv;
};

/// Sprites made into pixels at the sizes they are drawn, packed so that a screen needs few textures.
/// A region is good until the next frame. Asking for one may change the texture bound to the active unit.
/// A picture that cannot be loaded is logged once and comes out clear.
class SpriteAtlas {
public:
    /// Draws a model's portrait, that many pixels square.
    using Portraitist = std::function<Bitmap(std::string_view model, int size)>;

    explicit SpriteAtlas(Portraitist portraitist);

    /// Sharp when the whole picture covers `pixelSize`. An empty sprite is plain white.
    SpriteRegion Find(const Sprite& sprite, Vector2 pixelSize);
    /// The picture in a texture of its own, which repeats beyond 0..1.
    SpriteRegion FindRepeating(const Sprite& sprite, Vector2 pixelSize);
    /// The picture's own size; a square for one that cannot be loaded.
    Vector2 SizeOf(const Sprite& sprite);

    /// Forgets everything once too many sizes have piled up for a view of that size. A frame that `spreads`
    /// paints no more than a few new pictures, and shows the rest at a size already painted, or not at all,
    /// until a later frame has painted them; but the frame after forgetting paints all. Such a frame forgets
    /// already at half as many when it is the first of a new scene, so that a scene seldom has to.
    void BeginFrame(glm::ivec2 viewSize, bool spreads = false, bool isNewScene = false);

private:
    /// A row of a page, filled from the left.
    struct Shelf {
        GLuint texture;
        glm::ivec2 corner;
        int height;
    };

    /// By the length of the longer side, in pixels.
    using Sizes = std::map<int, SpriteRegion>;
    using Regions = std::unordered_map<std::string, Sizes>;
    using Placer = SpriteRegion (SpriteAtlas::*)(const Bitmap&);

    SpriteRegion Find(Regions& regions, const Sprite& sprite, Vector2 pixelSize, Placer place);
    bool MayPaint(int side) const;
    Bitmap Paint(const Sprite& sprite, int longerSide) const;
    SpriteRegion Pack(const Bitmap& bitmap);
    SpriteRegion PlaceRepeating(const Bitmap& bitmap);
    SpriteRegion PlaceAlone(const Bitmap& bitmap, GLint wrap);
    Shelf& ShelfFor(glm::ivec2 size);
    void Reset();

    Portraitist _portraitist;
    Regions _packed;
    Regions _repeating;
    std::vector<std::string> _broken;
    std::vector<GlTexture> _textures;
    std::vector<Shelf> _shelves;
    SpriteRegion _white;
    SpriteRegion _clear;
    GLuint _page = 0;
    int _pageTop = 0;
    int _pixelCount = 0;
    bool _spreads = false;
    std::int64_t _paintedThisFrame = 0;
};

} // namespace Platform
