/*
 * Starts the game's program as a process on a virtual display and plays it from outside, through
 * mouse commands, pixel colours and the log file. Launch has to come first, as it creates the
 * process and returns once there is a picture to act on. Pointing and reading colours share one
 * conversion from fractions to pixels, so both mean the same spot.
 */
#include "tests/app/WindowedGame.h"

#include <fmt/core.h>

#include "tests/app/Programs.h"

namespace Testing {

using namespace Platform;

namespace {

// Scales by size - 1 so that 1.0 is still on the display: of 270 columns, it gives 269.
glm::ivec2 ToPixel(Vector2 place, PixelSize size) {
    return {RoundToInt(place.x * static_cast<float>(size.width - 1)),
            RoundToInt(place.y * static_cast<float>(size.height - 1))};
}

} // namespace

void WindowedGame::Launch(std::string_view program, const std::vector<std::string>& flags) {
    std::vector<std::string> command{Program(program), "--data-dir", folder.Path(), "--size",
                                     fmt::format("{}x{}", kSize.width, kSize.height)};
    command.insert(command.end(), flags.begin(), flags.end());
    game.emplace(command, Environment());

    // Also ends when the process dies, so a failed start is reported without waiting out the time
    // limit.
    const bool hasAnswered = Eventually([this] { return ColorAt({0.5f, 0.5f}) != 0 || !game->IsRunning(); });
    if (!hasAnswered || !game->IsRunning())
        throw std::runtime_error("The game shows nothing: " + game->Errors());
}

Process::Environment WindowedGame::Environment() const {
    return {{"DISPLAY", display.Name()},
            {"WAYLAND_DISPLAY", {}},
            {"SDL_VIDEODRIVER", {}},
            {"SDL_AUDIODRIVER", "none"}};
}

void WindowedGame::Click(Vector2 place) const {
    Hold(place);
    Release();
}

void WindowedGame::Hold(Vector2 place) const {
    const glm::ivec2 pixel = ToPixel(place, kSize);
    display.Do(fmt::format("mousemove {} {} mousedown 1", pixel.x, pixel.y));
}

void WindowedGame::Release() const {
    display.Do("mouseup 1");
}

std::uint32_t WindowedGame::ColorAt(Vector2 place) const {
    const glm::ivec2 pixel = ToPixel(place, kSize);
    return display.Pixel(pixel.x, pixel.y);
}

bool WindowedGame::Logs(std::string_view text) const {
    return Eventually([&] { return ReadText(folder.Path() / "game.log").find(text) != std::string::npos; });
}

} // namespace Testing
