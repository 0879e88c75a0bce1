/*
 * Opens the SDL window with its OpenGL ES context, keeps the portrait view fitted to it and pumps
 * its events. `Device` owns the SDL objects in the order they depend on each other. `FitView` runs
 * at creation and at each size change, and hands the same view to `Screen` and to the
 * `InputTranslator`, so that drawing and touches agree. `PollEvents` handles quitting and resizing
 * itself and leaves the other events to the translator.
 */
#include "platform/Engine/Window.h"

#include <charconv>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/Data/Assets.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/InputTranslator.h"

namespace Platform {
namespace {

// Serves both as the least size that `PixelSize::Parse` accepts and as the limit for resizing the
// window.
constexpr PixelSize kSmallest{180, 320};
constexpr int kLongestSide = 4096;
// Aspects are width over height, so the narrowest is the smaller number.
constexpr float kWidestAspect = 3.0f / 4.0f;
constexpr float kNarrowestAspect = 9.0f / 21.0f;
/// Leaves room for the title bar.
constexpr float kDesktopShare = 0.92f;
constexpr int kIconSize = 128;
// Stands in when the display reports no rate.
constexpr int kUsualRefreshRate = 60;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// SDL's video subsystem, for as long as this lives.
class Video {
public:
    // The hints come before `SDL_InitSubSystem`, which reads the video driver hint to choose its
    // driver.
    explicit Video(bool isOffscreen) {
        if (isOffscreen) {
            // Override priority beats the environment, and keeps the default-priority hint below
            // from replacing this driver.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Leaves SIGINT and SIGTERM to their usual handling, where SDL would turn them into a
            // quit event.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // Otherwise SDL would also report each touch as a mouse event, and one finger would count
        // as two contacts.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that gives the window the focus also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // Left to itself, SDL settles for a driver that shows nothing when it finds no display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11",
                                SDL_HINT_DEFAULT);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(
                fmt::format("There is no display to open a window on ({}): start the game from a desktop, or "
                            "set DISPLAY.",
                            SDL_GetError()));
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

// Call it straight after the failing SDL call, as a later one could replace the error text.
[[noreturn]] void FailWithoutContext() {
    throw std::runtime_error(fmt::format(
        "OpenGL ES 3.0 is not available ({}): install your graphics driver, or Mesa's libgl1-mesa-dri.",
        SDL_GetError()));
}

// Only shrinks the reference size, by height, and keeps its proportions. With 1000 usable rows the
// window is at most 920 high. If the bounds cannot be read, the scale stays 1.
PixelSize StartingSize(const WindowOptions& options) {
    if (options.size) return *options.size;
    SDL_Rect desktop{};
    float scale = 1.0f;
    if (!options.isOffscreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        scale = std::min(scale, kDesktopShare * static_cast<float>(desktop.h) / Screen::kReferenceHeight);
    }
    return {RoundToInt(Screen::kReferenceWidth * scale), RoundToInt(Screen::kReferenceHeight * scale)};
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    // The attributes must be set before the window is created, because SDL picks the window's
    // pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    const PixelSize size = StartingSize(options);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) FailWithoutContext();
    SDL_SetWindowMinimumSize(window, kSmallest.width, kSmallest.height);
    return window;
}

void SetIcon(SDL_Window& window, std::string_view path) {
    const std::string svg = Assets::ReadFile(path);
    // The stream reads from `svg` without copying it, so the text must outlive the stream.
    const Owned<SDL_RWops> stream(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_FreeRW);
    const Owned<SDL_Surface> icon(stream ? IMG_LoadSizedSVG_RW(stream.get(), kIconSize, kIconSize) : nullptr,
                                  SDL_FreeSurface);
    if (!icon) throw DataError(fmt::format("data/{}: expected an SVG picture", path));
    // SDL copies the picture, so `icon` may be freed on return.
    SDL_SetWindowIcon(&window, icon.get());
}

/// Zero unless the window is on a real touch screen.
float TouchScreenDensity(SDL_Window& window) {
    // The first direct touch device decides. The density stays zero if the display does not tell
    // its own.
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) != SDL_TOUCH_DEVICE_DIRECT) continue;
        float density = 0.0f;
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(&window), nullptr, &density, nullptr);
        return density;
    }
    return 0.0f;
}

bool ReadSide(std::string_view text, int smallest, int& side) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, side);
    // The whole text must be a number: "960x2" stops at the "x" and fails, as do empty text and a
    // number too large for an int.
    return error == std::errc() && stop == end && side >= smallest && side <= kLongestSide;
}

} // namespace

PixelSize PixelSize::Parse(std::string_view text) {
    PixelSize size;
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos || !ReadSide(text.substr(0, cross), kSmallest.width, size.width) ||
        !ReadSide(text.substr(cross + 1), kSmallest.height, size.height)) {
        throw std::invalid_argument(fmt::format("expected a size from {0}x{1} to {2}x{2}, not \"{3}\"",
                                                kSmallest.width, kSmallest.height, kLongestSide, text));
    }
    return size;
}

// Cuts one side at most. A 1920x1080 surface is too wide and gives 810x1080; 900x2400 is too tall
// and gives 900x2100. Each side is at least 1, even for an empty surface.
PixelSize PortraitView(PixelSize surface) {
    const int widest = RoundToInt(static_cast<float>(surface.height) * kWidestAspect);
    const int tallest = RoundToInt(static_cast<float>(surface.width) / kNarrowestAspect);
    return {std::max(1, std::min(surface.width, widest)), std::max(1, std::min(surface.height, tallest))};
}

// Members are built from top to bottom and destroyed in reverse: the context goes before its
// window, and the window before the video subsystem. `isOffscreen` comes first because `video` is
// built from it. Reordering them would break both.
struct Window::Device {
    explicit Device(const WindowOptions& options)
        : isOffscreen(options.isOffscreen),
          video(isOffscreen),
          window(OpenWindow(options), SDL_DestroyWindow),
          context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
        if (!context) FailWithoutContext();
    }

    void FitView(PixelSize surface) {
        const PixelSize view = PortraitView(surface);
        Screen::Resize(view.width, view.height, TouchScreenDensity(*window));

        PixelSize points;
        // Mouse events count in points, which differ from the surface's pixels on a dense screen,
        // so the translator needs both sizes.
        SDL_GetWindowSize(window.get(), &points.width, &points.height);
        input.SetGeometry(points, surface, view);
    }

    bool isOffscreen;
    Video video;
    Owned<SDL_Window> window;
    Owned<void> context;
    InputTranslator input;
};

Window::Window(const WindowOptions& options) : _device(std::make_unique<Device>(options)) {
    if (!options.icon.empty()) SetIcon(*_device->window, options.icon);
    // Makes `Present` keep to the display's refresh; it acts on the current context, so `Device`
    // must exist first.
    if (!options.isOffscreen) SDL_GL_SetSwapInterval(1);
    _device->FitView(SurfaceSize());
}

// Defined here, where `Device` is complete, as `unique_ptr` needs in order to delete it.
Window::~Window() = default;

PixelSize Window::SurfaceSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_device->window.get(), &size.width, &size.height);
    return size;
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(_device->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

int Window::RefreshRate() const {
    // Zeroed, so that a failed query also ends in the usual rate.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_device->window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void Window::PollEvents() {
    // Comes first, so that text input is switched to match the current keyboard holder before
    // events are read.
    _device->input.FollowTextField();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            Application::RequestQuit();
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            _device->FitView(SurfaceSize());
        } else {
            _device->input.Translate(event);
        }
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(_device->window.get());
    // No display waits for an offscreen frame, so its cost would go unnoticed.
    if (_device->isOffscreen) glFinish();
}

} // namespace Platform
