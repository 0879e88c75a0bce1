#pragma once

#include <cstdint>
#include <string>

#include "platform/Engine/Window.h"
#include "tests/support/Process.h"

namespace Testing {

/// An X server of the test's own, with a mouse and a keyboard to work and a picture to look at.
class VirtualDisplay {
public:
    explicit VirtualDisplay(Platform::PixelSize size);

    /// The value for DISPLAY.
    const std::string& Name() const { return _name; }
    /// Runs xdotool with these blank-separated words, such as "mousemove 10 20 click 1". Throws when it
    /// fails.
    void Do(const std::string& actions) const;
    /// 0xRRGGBB at that position from the top left.
    std::uint32_t Pixel(int x, int y) const;

private:
    Platform::PixelSize _size;
    TempFolder _folder;
    Process _server;
    std::string _name;
};

} // namespace Testing
