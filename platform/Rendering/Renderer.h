#pragma once

#include <filesystem>
#include <memory>

namespace Platform {

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the world and the screens with the OpenGL ES 3.0 context of an open `Window`.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws the view of `Screen::Size()` in the middle of a surface of that many pixels.
    DrawStats Draw(int surfaceWidth, int surfaceHeight);
    /// Writes the view that was drawn last as a PNG file. Call it before the window presents that frame.
    void SaveScreenshot(const std::filesystem::path& file) const;

private:
    struct Passes;
    std::unique_ptr<Passes> _passes;
};

} // namespace Platform
