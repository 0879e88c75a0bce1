#pragma once

#include <filesystem>
#include <memory>

#include "platform/Rendering/Bitmap.h"
#include "platform/Rendering/DrawStats.h"
#include "platform/Rendering/EdgeSmoothing.h"

namespace Platform {

/// Draws the world and the screens with the OpenGL ES 3.0 context of an open `Window`.
class Renderer {
public:
    explicit Renderer(EdgeSmoothing smoothing = EdgeSmoothing::Automatic);
    ~Renderer();

    /// How a frame goes about what it shows for the first time.
    enum class Pacing {
        /// Everything at once, as a picture of the view must.
        Whole,
        /// As the frames of the game's loop: a world that a page hides is still drawn once after each scene
        /// load, so that its first showing finds everything ready, and new pictures are spread over frames.
        Live,
    };

    /// Draws the view of `Screen::Size()` in the middle of a surface of that many pixels.
    DrawStats Draw(int surfaceWidth, int surfaceHeight, Pacing pacing = Pacing::Whole);
    /// Waits until the last pixel is drawn, for measuring.
    void Finish() const;
    /// The view that was drawn last. Call these before the window presents that frame.
    Bitmap Capture() const;
    void SaveScreenshot(const std::filesystem::path& file) const;

private:
    struct Passes;
    std::unique_ptr<Passes> _passes;
};

} // namespace Platform
