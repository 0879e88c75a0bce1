/*
 * Draws a gradient across the view, then blends stars, the sun and clouds over it as pictures that
 * face the camera. The pictures go through `Firmament::Hang`, which places them around the eye,
 * drops those out of sight and hands the rest to the shared sprite batch. Stars and clouds are
 * worked out afresh from a fixed seed on each call, so nothing about them is stored. The batch
 * must be flushed before the depth range is put back, as waiting pictures are drawn only then.
 */
#include "platform/Rendering/Passes/SkyPainter.h"

#include "platform/Core/Random.h"
#include "platform/Time/Time.h"

namespace Platform {
namespace {

/// The gradient is worked out at the corners of this many cells.
constexpr int kColumns = 6;
constexpr int kRows = 32;

/// Anywhere between the camera's planes will do, as the sky is given the greatest depth.
constexpr float kDistance = 20.0f;
constexpr int kStarCount = 260;
constexpr int kCloudCount = 26;
constexpr std::uint32_t kSeed = 7;
/// Half widths, as seen from one unit away.
constexpr float kSunSize = 0.034f;
constexpr float kHaloSize = 0.12f;
constexpr float kCloudDegreesPerSecond = 0.12f;
constexpr float kCloudAspect = 0.22f;

// Both angles are in degrees, and the elevation is negated so that a positive one points up.
Vector3 Toward(float azimuth, float elevation) {
    return Euler(-elevation, azimuth, 0.0f) * kForward;
}

/// Hangs pictures in the sky.
struct Firmament {
    const View& view;
    SpritePainter& sprites;
    DrawContext& context;

    SpriteRegion Picture(std::string name, float pixels) const {
        return context.sprites.Find(Sprite("particles/" + std::move(name)), {pixels, 0.0f});
    }

    void Hang(const SpriteRegion& picture, Vector3 direction, Vector2 halfSize, Color color) const {
        // Distance and size are scaled by the same factor, which cancels out on screen, so
        // `halfSize` works like an angle.
        const Vector3 center = view.eye + direction * kDistance;
        if (color.a <= 0.0f || !view.Sees(center, halfSize.x * kDistance)) return;
        const Vector2 reach = halfSize * kDistance;
        sprites.Add({center, view.right * reach.x, view.up * reach.y}, picture, color, context.stats);
    }

    void HangStars() const {
        // The fixed seed gives the same places and sizes on each call. Numbers are drawn even for
        // stars that `Hang` drops, or the later stars would jump as the camera turns.
        RandomGenerator random(kSeed);
        const SpriteRegion star = Picture("Spark", 16.0f);
        for (int i = 0; i < kStarCount; ++i) {
            const float azimuth = random.Range(0.0f, 360.0f);
            const float elevation = random.Range(8.0f, 45.0f);
            // Cubing favours small stars: a draw of 0.5 adds only 0.007 * 0.125, about 0.0009.
            const float size = 0.003f + 0.007f * std::pow(random.Value(), 3.0f);
            const auto twinkle = static_cast<float>(std::sin(Time::RealNow() * random.Range(1.0f, 3.0f) + i));
            const float brightness = InverseLerp(6.0f, 20.0f, elevation) * (0.75f + 0.25f * twinkle);
            Hang(star, Toward(azimuth, elevation), Vector2(size),
                 Premultiplied(view.ambience.starColor, brightness));
        }
    }

    void HangSun() const {
        const Vector3 direction = Normalized(view.ambience.sunDirection);
        const Color color = view.ambience.sunColor;
        Hang(Picture("Glow", 128.0f), direction, Vector2(kHaloSize), Premultiplied(color, 0.9f));
        // Mixing with white would change the alpha too, so the sun's own is put back and a sun of
        // zero alpha stays hidden.
        Hang(Picture("Dot", 128.0f), direction, Vector2(kSunSize),
             Premultiplied(Lerp(color, kWhite, 0.6f).WithAlpha(color.a), 1.0f));
    }

    void HangClouds() const {
        RandomGenerator random(kSeed);
        const SpriteRegion cloud = Picture("Cloud", 256.0f);
        // One turn takes 3000 seconds; wrapping before the cast keeps the float small and the
        // drift smooth.
        const auto drift = static_cast<float>(std::fmod(Time::RealNow() * kCloudDegreesPerSecond, 360.0));
        for (int i = 0; i < kCloudCount; ++i) {
            // The clouds stand about 13.8 degrees apart, so shifts of up to 4 either way cannot
            // swap neighbours.
            const float azimuth = 360.0f * static_cast<float>(i) / kCloudCount + random.Range(-4.0f, 4.0f);
            const float elevation = (i % 2 == 0 ? 4.0f : 10.0f) + random.Range(0.0f, 5.0f);
            const float size = random.Range(0.08f, 0.15f);
            // Higher clouds are fainter: about 0.97 at 4 degrees and 0.47 at 15.
            Hang(cloud, Toward(azimuth + drift, elevation), {size, size * kCloudAspect},
                 Premultiplied(view.ambience.cloudColor, 1.15f - elevation / 22.0f));
        }
    }
};

} // namespace

void SkyPainter::Draw(const View& view, SpritePainter& sprites, DrawContext& context) {
    glDisable(GL_BLEND);
    DrawGradient(view, context.stats);
    glEnable(GL_BLEND);

    const Firmament firmament{view, sprites, context};
    glDepthRangef(1.0f, 1.0f);
    firmament.HangStars();
    firmament.HangSun();
    firmament.HangClouds();
    sprites.Flush(context.stats);
    glDepthRangef(0.0f, 1.0f);
}

void SkyPainter::DrawGradient(const View& view, DrawStats& stats) {
    struct Vertex {
        Vector2 screen;
        Vector3 direction;
    };
    std::vector<Vertex> vertices;
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
            // Cell 7 is column 1 of row 1, so its first corner lands at about (-0.67, -0.94).
            const Vector2 screen =
                (Vector2(cell % kColumns, cell / kColumns) + corner) / Vector2(kColumns, kRows) * 2.0f - 1.0f;
            const Vector2 aside = screen * view.halfExtent;
            // Left unnormalised, the direction is linear in the screen position.
            vertices.push_back({screen, view.forward + view.right * aside.x + view.up * aside.y});
        }
    }
    _program.Use();
    view.Apply(_program);
    _stream.Draw(vertices, stats);
}

} // namespace Platform
