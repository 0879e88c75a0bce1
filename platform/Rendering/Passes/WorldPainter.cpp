/*
 * Draws one frame of the world by first sorting visible things into lists and then painting the
 * lists in a fixed order. Solid meshes lay down depth, the sky and shadows follow, and edges are
 * smoothed before anything that must stay sharp. Glass, sprites and texts share `_layers`, which
 * is painted from far to near; lights, particles and texts on top come last. The lists hold
 * pointers to components, so they are good only within the `Draw` that filled them.
 */
#include "platform/Rendering/Passes/WorldPainter.h"

#include <bit>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Cameras/Camera.h"
#include "platform/Rendering/BlobShadow.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/Rendering/Outline.h"

namespace Platform {
namespace {

/// Labels count as this much nearer than they are, so that they are drawn over the glass they stand on.
constexpr float kSpriteLead = 1.0f;
// More than the sprites' lead, so glass, a sprite and a text all at depth 10 sort as 10, 9 and
// 8.8, and the text is painted last.
constexpr float kTextLead = 1.2f;
/// No glyph is wider than this many ems.
constexpr float kWidestGlyph = 1.1f;
constexpr float kLargestSpritePixels = 512.0f;
/// A model's portrait takes a frame of its own to paint at the largest size, and one in the world only flies
/// past the camera.
constexpr float kLargestPortraitPixels = 256.0f;

constexpr Color kShadowColor = Color::Hex(0x1C1038);
constexpr float kShadowLift = 0.03f;
/// The soft edge reaches beyond the radius, and the shadow has gone at this height.
constexpr float kShadowReach = 1.25f;
constexpr float kShadowFadeHeight = 12.0f;

/// Particles are painted at two sizes, which keeps small ones from sparkling and large ones sharp.
constexpr std::array kParticlePixels = {24.0f, 128.0f};
/// In its own widths.
constexpr float kParticleLead = 0.6f;
/// A particle fades as it grows from the first to the second share of the view's height, so that one that
/// passes the camera neither blinds the player nor costs a frame.
constexpr Vector2 kParticleFadeShares{0.55f, 0.9f};

View CameraView(int pixelHeight) {
    const Ambience ambience = Atmosphere::Current();
    if (const Camera* camera = Camera::Main()) {
        return {camera->ViewMatrix(), camera->ProjectionMatrix(), pixelHeight, ambience};
    }
    // Without a main camera the view is from the origin along positive z, with a field of one
    // radian, so the passes can still run.
    return {Matrix4(1.0f), glm::perspectiveLH_NO(1.0f, 9.0f / 16.0f, 0.1f, 100.0f), pixelHeight, ambience};
}

std::optional<MeshDraw> DrawIfSeen(const MeshRenderer& renderer, const View& view) {
    if (!renderer.mesh || renderer.mesh->TriangleCount() == 0) return {};
    const SceneObject& object = renderer.Object();
    Matrix4 toWorld = object.LocalToWorld();
    // Only the translation column moves; the zero leaves its last component at 1.
    toWorld[3] += Vector4(object.DrawOffset(), 0.0f);
    const Bounds& bounds = renderer.mesh->GetBounds();
    const Vector3 center = toWorld * Vector4(bounds.Center(), 1.0f);
    // Half the diagonal of the scaled bounds encloses the mesh however it is turned: a size of (6,
    // 8, 0) gives a radius of 5.
    if (!view.Sees(center, glm::length(bounds.Size() * object.WorldScale()) * 0.5f)) return {};
    return MeshDraw(*renderer.mesh, renderer.material, toWorld, view.Depth(center));
}

// Gives half axes, where `reach` is in the object's units. A card that faces the camera drops the
// sign of the scale, so a mirrored object does not flip it, while a fixed card keeps the sign.
Card CardOn(const SceneObject& object, Vector2 reach, bool facesCamera, const View& view) {
    const Vector2 scaled = reach * Vector2(object.WorldScale());
    if (!facesCamera) return {object.DrawnPosition(), object.Right() * scaled.x, object.Up() * scaled.y};
    return {object.DrawnPosition(), view.right * std::abs(scaled.x), view.up * std::abs(scaled.y)};
}

// Level particles lie flat on the ground plane; the others face the camera. The angle sets the
// heading unless the particle moves fast enough to be stretched along its path.
Card CardOf(const ParticleView& particle, const View& view) {
    const ParticleEmitter& emitter = *particle.emitter;
    const Vector3 right = emitter.isLevel ? kRight : view.right;
    const Vector3 up = emitter.isLevel ? kForward : view.up;
    Vector2 half(particle.size * 0.5f);
    Vector2 heading(std::cos(glm::radians(particle.angle)), std::sin(glm::radians(particle.angle)));
    // The height swings through zero and below as the angle grows, so the piece seems to tumble
    // and shows its picture turned over.
    if (emitter.look == ParticleLook::Confetti) half.y *= std::cos(glm::radians(particle.angle) * 2.3f);

    // Only the part of the velocity that lies in the card's plane counts, so motion straight at
    // the camera leaves no streak.
    const Vector2 streak =
        Vector2(glm::dot(particle.velocity, right), glm::dot(particle.velocity, up)) * emitter.stretch;
    // The threshold keeps the division from a zero length. A streak of 0.5 adds 0.25 to the half
    // width, leaving the height as it was.
    if (const float length = glm::length(streak); length > 0.001f) {
        heading = streak / length;
        half.x += length * 0.5f;
    }

    // Drawn nearer, and smaller to match, so that the ground or the thing it was born on does not slice it.
    const float lead = emitter.isLevel ? 0.0f : particle.size * kParticleLead / view.Depth(particle.position);
    // A particle of size 1 at depth 6 has a lead of 0.1, so its distance and size both shrink to
    // 0.9 and it looks the same on screen. At most half the distance is taken away.
    const float nearer = 1.0f - std::min(std::abs(lead), 0.5f);
    half *= nearer;
    // The second axis is the heading turned by a quarter, which keeps the card's corners square.
    return {view.eye + (particle.position - view.eye) * nearer, (right * heading.x + up * heading.y) * half.x,
            (up * heading.x - right * heading.y) * half.y};
}

} // namespace

void WorldPainter::Draw(DrawContext& context) {
    const View view = CameraView(context.viewSize.y);
    _meshes.SetView(view);
    _sprites.SetView(view);
    _texts.SetView(view);
    // This clears `_layers`, and the labels are then added to it, so the two calls cannot change
    // places.
    GatherMeshes(view);
    GatherLabels(view);

    _canvas.Begin(context.viewSize);
    _meshes.DrawInAnyOrder(_solids, context.stats);
    _sky.Draw(view, _sprites, context);
    DrawShadows(view, context);
    _canvas.SmoothEdges(context.stats);
    DrawLayers(view, context);
    _meshes.DrawInAnyOrder(_lights, context.stats);
    DrawParticles(view, context);
    // Leaves the depth test off, so no pass that needs it may follow.
    DrawTextsOnTop(view, context);
    _canvas.Show(context.viewOrigin);
}

void WorldPainter::GatherMeshes(const View& view) {
    _solids.clear();
    _lights.clear();
    _layers.clear();
    MeshRenderer::All().ForEach([&](const MeshRenderer& renderer) {
        const auto draw = DrawIfSeen(renderer, view);
        if (!draw || draw->instance.color.a <= 0.0f) return;
        // Glass has to be sorted among the labels. Other see-through meshes go to `_lights`, which
        // is drawn in any order after the layers.
        if (draw->kind == MeshDraw::Kind::Glass) {
            _layers.push_back({draw->depth, *draw});
        } else {
            (draw->IsSeenThrough() ? _lights : _solids).push_back(*draw);
        }
    });
    // An outline covers the meshes of the object's whole subtree. They are looked up through the
    // object, so disabled ones must be left out here.
    Outline::All().ForEach([&](const Outline& outline) {
        for (const MeshRenderer* renderer : outline.Object().FindAllInChildren<MeshRenderer>()) {
            const auto draw = DrawIfSeen(*renderer, view);
            if (!draw || draw->IsSeenThrough() || !renderer->IsEnabled()) continue;
            // It is solid, so it fades by growing thin.
            _solids.push_back(draw->AsOutline(outline.color, outline.width * Clamp01(outline.color.a)));
        }
    });
}

void WorldPainter::GatherLabels(const View& view) {
    _textsOnTop.clear();
    WorldSprite::All().ForEach([&](const WorldSprite& sprite) {
        const Card card = CardOn(sprite.Object(), sprite.size * 0.5f, sprite.facesCamera, view);
        // The two half axes added together reach a corner, so the ball encloses the whole card.
        if (!sprite.sprite || !view.Sees(card.center, glm::length(card.toRight + card.toTop))) return;
        _layers.push_back({view.Depth(card.center) - kSpriteLead, Placed<WorldSprite>{&sprite, card}});
    });
    WorldText::All().ForEach([&](const WorldText& text) {
        const Placed<WorldText> placed{&text,
                                       CardOn(text.Object(), Vector2(text.fontSize), text.facesCamera, view)};
        // An upper bound that needs no layout: ten characters at an em of 0.5 reach 5.5. It is the
        // full width, so it also covers a text that runs to one side of its place.
        const float reach =
            glm::length(placed.card.toTop) * kWidestGlyph * static_cast<float>(text.Text().size());
        const float depth = view.Depth(placed.card.center);
        if (text.OpacityAt(depth) <= 0.0f || !view.Sees(placed.card.center, reach)) return;
        if (text.isOnTop) {
            _textsOnTop.push_back(placed);
        } else {
            _layers.push_back({depth - kTextLead, placed});
        }
    });
}

void WorldPainter::DrawShadows(const View& view, DrawContext& context) {
    const SpriteRegion blob = context.sprites.Find(Sprite("particles/Shadow"), Vector2(64.0f));
    BlobShadow::All().ForEach([&](const BlobShadow& shadow) {
        const Vector3 above = shadow.Object().DrawnPosition();
        // The lift keeps the shadow from sharing the ground's depth and flickering.
        const Vector3 center(above.x, shadow.groundHeight + kShadowLift, above.z);
        const Vector3 reach = glm::abs(shadow.Object().WorldScale()) * shadow.radius * kShadowReach;
        if (!view.Sees(center, std::max(reach.x, reach.z))) return;
        const float nearness = 1.0f - std::abs(above.y - center.y) / kShadowFadeHeight;
        _sprites.Add({center, kRight * reach.x, kForward * reach.z}, blob,
                     Premultiplied(kShadowColor, shadow.opacity * nearness * view.Clearness(center)),
                     context.stats);
    });
    // The shadows must be drawn now, or they would wait in the batch until after the edges are
    // smoothed.
    _sprites.Flush(context.stats);
}

void WorldPainter::AddSprite(const WorldSprite& sprite, const Card& card, const View& view,
                             DrawContext& context) {
    // Doubling sizes spare a picture that comes nearer from being painted over and over.
    const Vector2 size = Vector2(glm::length(card.toRight), glm::length(card.toTop)) * 2.0f;
    const float largest = sprite.sprite.ModelName().empty() ? kLargestSpritePixels : kLargestPortraitPixels;
    // Both limits are powers of two, so rounding up afterwards cannot exceed them.
    const float pixels = std::min(std::max(size.x, size.y) * view.PixelsPerUnit(card.center), largest);
    // A card 2 by 1 units that covers 150 pixels gets a side of 256 and asks for a picture of 256
    // by 128. Zero pixels still give a side of 1.
    const auto side = static_cast<float>(std::bit_ceil(static_cast<unsigned>(ToInt(pixels))));
    _sprites.Add(card, context.sprites.Find(sprite.sprite, size * side / std::max(size.x, size.y)),
                 Premultiplied(sprite.color, view.Clearness(card.center)), context.stats);
}

void WorldPainter::DrawLayers(const View& view, DrawContext& context) {
    // Equal depths keep the order in which they were gathered.
    std::ranges::stable_sort(_layers, std::greater(), &Layer::depth);
    std::vector<MeshDraw> glass;
    for (auto layer = _layers.begin(); layer != _layers.end(); ++layer) {
        if (const auto* mesh = std::get_if<MeshDraw>(&layer->content)) {
            glass.push_back(*mesh);
        } else if (const auto* text = std::get_if<Placed<WorldText>>(&layer->content)) {
            _texts.Add(*text->component, text->card, view);
        } else {
            const auto& [sprite, card] = std::get<Placed<WorldSprite>>(layer->content);
            AddSprite(*sprite, card, view, context);
        }
        // Neighbours of one kind are collected and drawn together, so glass, glass, sprite, text
        // takes three rounds. The test for the end must come first, as `layer[1]` does not exist
        // there.
        if (layer + 1 != _layers.end() && layer[1].content.index() == layer->content.index()) continue;
        // Only the batch of the run just ended holds anything, so the order of these three lines
        // does not matter. The exchange leaves `glass` empty for the next run.
        _meshes.Draw(std::exchange(glass, {}), context.stats);
        _sprites.Flush(context.stats);
        _texts.Flush(context);
    }
}

void WorldPainter::DrawParticles(const View& view, DrawContext& context) {
    _particles.clear();
    ParticleSystem::All().ForEach([&](ParticleSystem& system) {
        if (view.Clearness(system.Object().Position()) > 0.0f) system.Collect(_particles);
    });

    // Each picture is looked up at most once per call; a texture of 0 marks one not yet fetched.
    std::array<std::array<SpriteRegion, kParticlePixels.size()>, kParticleLookNames.size()> pictures;
    for (const ParticleView& particle : _particles) {
        const Card card = CardOf(particle, view);
        if (!view.Sees(card.center, glm::length(card.toRight + card.toTop))) continue;
        const float pixels = particle.size * view.PixelsPerUnit(particle.position);
        const float share = pixels / static_cast<float>(context.viewSize.y);
        // The shares are given from large to small, so a particle that fills 0.725 of the height
        // gets half its opacity.
        const float opacity =
            view.Clearness(card.center) * InverseLerp(kParticleFadeShares.y, kParticleFadeShares.x, share);
        Color color = Premultiplied(particle.color, opacity);
        if (color.a <= 0.0f) continue;
        // Less alpha hides less of what is behind, and at `additive` 1 the particle purely adds
        // light. The test for zero alpha must come before this, or such particles would be
        // skipped.
        color.a *= 1.0f - particle.emitter->additive;

        const auto look = static_cast<std::size_t>(particle.emitter->look);
        // The larger picture is used above 36 pixels: 30 takes the one of 24, and 40 the one of
        // 128.
        const std::size_t detail = pixels > kParticlePixels[0] * 1.5f ? 1 : 0;
        SpriteRegion& picture = pictures[look][detail];
        if (picture.texture == 0) {
            picture = context.sprites.Find(Sprite(std::string("particles/").append(kParticleLookNames[look])),
                                           Vector2(kParticlePixels[detail]));
        }
        _sprites.Add(card, picture, color, context.stats);
    }
    _sprites.Flush(context.stats);
}

void WorldPainter::DrawTextsOnTop(const View& view, DrawContext& context) {
    glDisable(GL_DEPTH_TEST);
    for (const auto& [text, card] : _textsOnTop) _texts.Add(*text, card, view);
    _texts.Flush(context);
}

} // namespace Platform
