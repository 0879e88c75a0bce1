/*
 * Starts an Xvfb server, works it with xdotool in a separate process for each call, and reads
 * pixels straight from the frame buffer file that the server keeps in the folder.
 */
#include "tests/support/VirtualDisplay.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include <fmt/core.h>

namespace Testing {

VirtualDisplay::VirtualDisplay(Platform::PixelSize size)
    : _size(size),
      _server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", _folder.Path(), "-screen",
               "0", fmt::format("{}x{}x24", size.width, size.height)}) {
    // The server picks a free number, and prints it once it takes clients.
    const bool hasAnswered =
        Eventually([this] { return _server.Output().ends_with('\n') || !_server.IsRunning(); });
    // The wait above also ends when the server does, so a failed start is reported at once instead
    // of after the full patience.
    if (!hasAnswered || !_server.IsRunning())
        throw std::runtime_error("Xvfb did not start: " + _server.Errors());
    _name = fmt::format(":{}", std::stoi(_server.Output()));
}

void VirtualDisplay::Do(const std::string& actions) const {
    std::istringstream words("xdotool " + actions);
    Process tool({std::istream_iterator<std::string>(words), {}}, {{"DISPLAY", _name}});
    if (tool.Wait() != 0) throw std::runtime_error(words.str() + " failed: " + tool.Errors());
}

std::uint32_t VirtualDisplay::Pixel(int x, int y) const {
    // The server's file ends with the picture, row by row.
    std::uint32_t pixel = 0;
    // On a display of 100 by 50, (0, 0) lies 5000 pixels from the end and (99, 49) lies 1, so the
    // header in front needs no parsing.
    const std::streamoff pixelsFromEnd = (_size.height - y) * _size.width - x;
    std::ifstream file(_folder.Path() / "Xvfb_screen0", std::ios::binary);
    file.seekg(-pixelsFromEnd * std::streamoff{sizeof pixel}, std::ios::end);
    file.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
    return pixel & 0xFFFFFFU;
}

} // namespace Testing
