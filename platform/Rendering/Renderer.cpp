/*
 * Ties the passes together for a frame: it centres the view on the surface, readies the sprite
 * atlas, draws the world or only the bars, and puts the screens on top. The passes share one atlas
 * and one font, handed on in a `DrawContext` that also counts the draw calls.
 */
#include "platform/Rendering/Renderer.h"

#include "platform/Engine/Application.h"
#include "platform/Rendering/Passes/PortraitPainter.h"
#include "platform/Rendering/Passes/WorldPainter.h"
#include "platform/Scene/Scenes.h"
#include "platform/UI/ScreenPainter.h"

namespace Platform {

struct Renderer::Passes {
    explicit Passes(EdgeSmoothing smoothing) : world(smoothing) {}

    WorldPainter world;
    PortraitPainter portraits;
    // The callback keeps `this`, so `Passes` must stay at one address, which the `unique_ptr`
    // ensures. `portraits` is declared first so that it outlives the atlas that calls it.
    SpriteAtlas sprites{
        [this](std::string_view model, int size) { return portraits.Paint(Model::Load(model), size); }};
    FontTexture font;
    ScreenPainter screens;
    glm::ivec2 viewOrigin;
    glm::ivec2 viewSize;
    /// `Scenes::LoadCount` when a hidden world was last drawn.
    int rehearsedScene = -1;
    /// `Scenes::LoadCount` when the last frame was drawn.
    int drawnScene = -1;
};

Renderer::Renderer(EdgeSmoothing smoothing) : _passes(std::make_unique<Passes>(smoothing)) {}

// Defined here because `unique_ptr` needs the complete `Passes` to delete it.
Renderer::~Renderer() = default;

DrawStats Renderer::Draw(int surfaceWidth, int surfaceHeight, Pacing pacing) {
    Passes& passes = *_passes;
    passes.viewSize = {RoundToInt(Screen::Size().x), RoundToInt(Screen::Size().y)};
    // A view of 500 by 900 on a surface of 1000 by 900 starts at (250, 0).
    passes.viewOrigin = (glm::ivec2(surfaceWidth, surfaceHeight) - passes.viewSize) / 2;
    // Compare before the next line stores the new count, or no scene would look new.
    const bool isNewScene = passes.drawnScene != Scenes::LoadCount();
    passes.drawnScene = Scenes::LoadCount();
    passes.sprites.BeginFrame(passes.viewSize, pacing == Pacing::Live, isNewScene);
    DrawContext context{passes.viewOrigin, passes.viewSize, passes.sprites, passes.font};

    if (ScreenPainter::HidesWorld()) {
        if (pacing == Pacing::Live && passes.rehearsedScene != Scenes::LoadCount()) {
            // Uploads its meshes and readies every stage of the pass, out of sight and uncounted.
            passes.rehearsedScene = Scenes::LoadCount();
            // A context of its own keeps these draws out of the returned figures.
            DrawContext rehearsal{passes.viewOrigin, passes.viewSize, passes.sprites, passes.font};
            passes.world.Draw(rehearsal);
        }
        WorldCanvas::ShowNothing(context.viewOrigin, context.viewSize);
    } else {
        passes.world.Draw(context);
    }
    passes.screens.Draw(context);
    return context.stats;
}

void Renderer::Finish() const {
    // Waits until the GPU has carried out what was sent so far.
    glFinish();
}

// Reads the view without its bars from the bound framebuffer, so it must follow `Draw`, which sets
// the view's size and leaves the window bound.
Bitmap Renderer::Capture() const {
    Bitmap view(_passes->viewSize.x, _passes->viewSize.y);
    glReadPixels(_passes->viewOrigin.x, _passes->viewOrigin.y, view.width, view.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, view.pixels.data());
    return view;
}

void Renderer::SaveScreenshot(const std::filesystem::path& file) const {
    Capture().SavePng(file);
}

} // namespace Platform
