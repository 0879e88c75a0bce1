#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Engine/Application.h"
#include "platform/Engine/Window.h"
#include "platform/Services/ServiceOptions.h"
#include "platform/Time/WallClock.h"

namespace Playtest {

using namespace Platform;

/// The device and the world that a playtest takes place in.
struct Options {
    /// Without one, a fresh temporary folder.
    std::optional<std::filesystem::path> dataFolder;
    std::uint32_t seed = 1;
    /// The wall clock at the start; it then follows virtual time.
    DateTime now = std::chrono::sys_days(std::chrono::January / 5 / 2026) + std::chrono::hours(12);
    ServiceOptions services;
    bool isOffline = false;
    Flavour flavour = Flavour::Player;
    PixelSize size{Screen::kReferenceWidth, Screen::kReferenceHeight};
    bool drawsEveryFrame = false;
};

} // namespace Playtest
