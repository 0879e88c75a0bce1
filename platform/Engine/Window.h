#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    /// Reads "540x960". Throws `std::invalid_argument` for other text, and for sizes no window can have.
    static PixelSize Parse(std::string_view text);

    bool operator==(const PixelSize&) const = default;
};

/// The largest portrait view, from 9:21 to 3:4, that fits a surface.
PixelSize PortraitView(PixelSize surface);

struct WindowOptions {
    std::string title;
    /// An SVG file below the data folder.
    std::string icon;
    /// Without one, the reference size, or as much of it as the desktop has room for.
    std::optional<PixelSize> size;
    /// Draws without any display, and hears no input.
    bool isOffscreen = false;
};

/// The surface that the game is drawn on, with a current OpenGL ES 3.0 context. It keeps `Screen` at the
/// portrait view in its middle. A process has one at a time, and it must outlive the `Renderer`.
class Window {
public:
    /// Throws `std::runtime_error`, saying what to do, when there is no display or no such context.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels, of which a dense screen has several to the point.
    PixelSize SurfaceSize() const;
    bool IsMinimized() const;
    /// Frames a second that the display shows.
    int RefreshRate() const;

    /// Passes on what the player did since the last call to `Input`, `Screen` and `Application`. Closing the
    /// window, SIGTERM and SIGINT all ask the application to quit.
    void PollEvents();
    void Present();

private:
    struct Device;
    std::unique_ptr<Device> _device;
};

} // namespace Platform
