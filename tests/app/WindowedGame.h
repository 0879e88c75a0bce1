#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "platform/Core/Math.h"
#include "tests/support/VirtualDisplay.h"

namespace Testing {

/// The real binary in a real window that fills a display of its own, without a sound device. A place is given
/// in fractions of the window from its top left.
class WindowedGame : public testing::Test {
protected:
    static constexpr Platform::PixelSize kSize{270, 480};

    /// Returns once the game has drawn something.
    void Launch(std::string_view program = "glimmerlane", const std::vector<std::string>& flags = {});
    Process::Environment Environment() const;

    void Click(Platform::Vector2 place) const;
    /// Puts the mouse button down, or moves it on, and keeps it down until `Release`.
    void Hold(Platform::Vector2 place) const;
    void Release() const;

    /// 0xRRGGBB.
    std::uint32_t ColorAt(Platform::Vector2 place) const;
    /// Whether that text comes to stand in the game's log.
    [[nodiscard]] bool Logs(std::string_view text) const;

    TempFolder folder;
    VirtualDisplay display{kSize};
    std::optional<Process> game;
};

} // namespace Testing
