#include "app/Flags.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace App {

using namespace Platform;

std::optional<Flags> Flags::Parse(int argc, char** argv, Flavour build) {
    Flags flags{.engine = {.flavour = build}};
    std::optional<std::string> size;

    CLI::App parser("Glimmerlane: drag to steer, and the wand does the rest.");
    parser.set_version_flag("--version", "Glimmerlane " + Application::Version());
    parser.add_option("--data-dir", flags.engine.dataFolder, "Where progress and the log are kept")
        ->type_name("DIR")
        ->default_str(flags.engine.dataFolder);
    parser.add_option("--size", size, "The window's size, such as 540x960")->type_name("WxH");
    parser.add_option("--remote", flags.remoteUrl, "Where remote values come from")->type_name("URL");
    if (build != Flavour::Player) {
        parser.add_flag_callback(
            "--editor", [&] { flags.engine.flavour = Flavour::Editor; }, "Report running inside the editor");
        parser.add_option("--scene", flags.scene, "Start in that demo scene")->type_name("NAME");
    }

    try {
        parser.parse(argc, argv);
        if (size) flags.size = PixelSize::Parse(*size);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return std::nullopt;
    } catch (const std::exception& error) {
        throw std::invalid_argument(fmt::format("{}; --help lists the flags.", error.what()));
    }
    return flags;
}

} // namespace App
