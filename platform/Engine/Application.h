#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Core/Math.h"

namespace Platform {

enum class Flavour { Player, Development, Editor };
enum class Reachability { Offline, CarrierData, LocalNetwork };

/// Facts about the running program and its device.
namespace Application {

std::string Version();
/// The running platform's identifier, such as "Linux".
std::string_view PlatformName();

Flavour GetFlavour();
void SetFlavour(Flavour flavour);
inline bool IsEditor() {
    return GetFlavour() == Flavour::Editor;
}
/// True inside the editor too.
inline bool IsDevelopmentBuild() {
    return GetFlavour() != Flavour::Player;
}

/// Frames a second; 0 or less leaves it to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// The best network interface that is up, other than the loopback.
Reachability GetReachability();
bool IsNetworkReachable();
/// Answers `IsNetworkReachable` in place of the device.
void OverrideNetworkReachable(bool isReachable);
/// Whether that answer is no, which rules out the loopback too. Any thread may ask.
bool IsNetworkSwitchedOff();

/// Where the player's progress, the log and reports are kept.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);
/// $XDG_DATA_HOME/glimmerlane, by default under ~/.local/share.
std::filesystem::path DefaultDataFolder();

bool HasFocus();
/// Tells the components when it changes.
void SetFocus(bool hasFocus);

/// Asks the loop to end after this frame.
void RequestQuit();
bool IsQuitRequested();

} // namespace Application

/// The portrait view that the game is drawn in. Positions are pixels from its bottom left.
namespace Screen {

inline constexpr int kReferenceWidth = 540;
inline constexpr int kReferenceHeight = 960;

Vector2 Size();
float DotsPerInch();
/// Without a density of its own, the view's width counts as a phone's 2.7 inches.
void Resize(int width, int height, float dotsPerInch = 0.0f);

} // namespace Screen

} // namespace Platform
