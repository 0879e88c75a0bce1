#pragma once

#include <variant>
#include <vector>

#include "platform/Rendering/ParticleSystem.h"
#include "platform/Rendering/Passes/MeshPainter.h"
#include "platform/Rendering/Passes/SkyPainter.h"
#include "platform/Rendering/Passes/TextPainter.h"
#include "platform/Rendering/Passes/WorldCanvas.h"
#include "platform/Rendering/WorldSprite.h"

namespace Platform {

/// Draws what the main camera sees into the view.
class WorldPainter {
public:
    explicit WorldPainter(EdgeSmoothing smoothing) : _canvas(smoothing) {}

    void Draw(DrawContext& context);

private:
    template <class T>
    struct Placed {
        const T* component;
        Card card;
    };

    /// Something that is seen through, and so must be drawn after what is behind it.
    struct Layer {
        float depth;
        std::variant<MeshDraw, Placed<WorldSprite>, Placed<WorldText>> content;
    };

    void GatherMeshes(const View& view);
    void GatherLabels(const View& view);
    void DrawShadows(const View& view, DrawContext& context);
    void AddSprite(const WorldSprite& sprite, const Card& card, const View& view, DrawContext& context);
    void DrawLayers(const View& view, DrawContext& context);
    void DrawParticles(const View& view, DrawContext& context);
    void DrawTextsOnTop(const View& view, DrawContext& context);

    WorldCanvas _canvas;
    MeshPainter _meshes;
    SkyPainter _sky;
    SpritePainter _sprites;
    TextPainter _texts;

    // Filled anew for each frame, and kept only for their capacity.
    std::vector<MeshDraw> _solids;
    std::vector<MeshDraw> _lights;
    std::vector<Layer> _layers;
    std::vector<Placed<WorldText>> _textsOnTop;
    std::vector<ParticleView> _particles;
};

} // namespace Platform
