#pragma once

#include <optional>
#include <string>

#include "platform/Engine/Engine.h"
#include "platform/Engine/Window.h"

namespace App {

/// What the command line asks for.
struct Flags {
    Platform::EngineOptions engine;
    std::optional<Platform::PixelSize> size;
    std::optional<std::string> remoteUrl;
    std::string scene;

    /// None when the command line only asked for help or the version, which has then been printed. Throws
    /// `std::invalid_argument` for a wrong one. Only a development build knows `--editor` and `--scene`.
    static std::optional<Flags> Parse(int argc, char** argv, Platform::Flavour build);
};

} // namespace App
