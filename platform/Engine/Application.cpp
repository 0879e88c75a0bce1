/*
 * Keeps the program's settings and the view's size in two file-wide records, and works out
 * network, density and folder answers from them and the system. The atomic network switch may be
 * read from any thread; the other fields have no such protection. Setters just store their value,
 * except that a change of focus is also sent to the components and a view size is clamped.
 */
#include "platform/Engine/Application.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/Scene/Lifecycle.h"

namespace Platform {

namespace {

constexpr float kPhoneWidthInches = 2.7f;

struct {
    Flavour flavour = Flavour::Player;
    int targetFrameRate = 0;
    // Empty until overridden; while it is, the device is asked on each call.
    std::optional<bool> isNetworkReachable;
    // Repeats a "no" from the override in a form that other threads can read.
    std::atomic<bool> isNetworkSwitchedOff = false;
    std::filesystem::path dataFolder;
    bool hasFocus = true;
    bool isQuitRequested = false;
} application;

struct {
    Vector2 size{Screen::kReferenceWidth, Screen::kReferenceHeight};
    float dotsPerInch = 0.0f;
} screen;

// Any running interface that is no modem wins at once, while a modem is only remembered: wwan0
// followed by wlan0 gives `LocalNetwork`, wwan0 alone `CarrierData`.
Reachability BestNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::Offline;
    // Frees the list on the early return too.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, &freeifaddrs);
    Reachability best = Reachability::Offline;
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // True unless the link is running and is not the loopback.
        if ((link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) continue;
        // The system's names for mobile modems.
        const std::string_view name = link->ifa_name;
        if (!name.starts_with("ww") && !name.starts_with("rmnet")) return Reachability::LocalNetwork;
        best = Reachability::CarrierData;
    }
    return best;
}

} // namespace

std::string Application::Version() {
    return GLIMMERLANE_VERSION;
}

std::string_view Application::PlatformName() {
    return "Linux";
}

Flavour Application::GetFlavour() {
    return application.flavour;
}

void Application::SetFlavour(Flavour flavour) {
    application.flavour = flavour;
}

int Application::TargetFrameRate() {
    return application.targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    application.targetFrameRate = framesPerSecond;
}

Reachability Application::GetReachability() {
    if (!application.isNetworkReachable) return BestNetworkInterface();
    return *application.isNetworkReachable ? Reachability::LocalNetwork : Reachability::Offline;
}

bool Application::IsNetworkReachable() {
    return GetReachability() != Reachability::Offline;
}

void Application::OverrideNetworkReachable(bool isReachable) {
    application.isNetworkReachable = isReachable;
    application.isNetworkSwitchedOff = !isReachable;
}

// Stays false without an override, even when the device itself is offline.
bool Application::IsNetworkSwitchedOff() {
    return application.isNetworkSwitchedOff;
}

const std::filesystem::path& Application::DataFolder() {
    return application.dataFolder;
}

void Application::SetDataFolder(std::filesystem::path folder) {
    application.dataFolder = std::move(folder);
}

// Only works out the path; `DataFolder` stays empty until `SetDataFolder` is called. An empty
// XDG_DATA_HOME counts as unset, and without HOME the path starts at the working directory.
std::filesystem::path Application::DefaultDataFolder() {
    const char* shared = std::getenv("XDG_DATA_HOME");
    if (shared && *shared) return std::filesystem::path(shared) / "glimmerlane";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/glimmerlane";
}

bool Application::HasFocus() {
    return application.hasFocus;
}

void Application::SetFocus(bool hasFocus) {
    // The new value is stored before the message goes out, so a component that asks `HasFocus`
    // meanwhile gets the new answer. Repeating the current value sends nothing.
    if (std::exchange(application.hasFocus, hasFocus) != hasFocus) Lifecycle::SendFocus(hasFocus);
}

void Application::RequestQuit() {
    application.isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return application.isQuitRequested;
}

Vector2 Screen::Size() {
    return screen.size;
}

float Screen::DotsPerInch() {
    // At the reference width this gives 540 / 2.7 = 200 dots an inch.
    return screen.dotsPerInch > 0.0f ? screen.dotsPerInch : screen.size.x / kPhoneWidthInches;
}

void Screen::Resize(int width, int height, float dotsPerInch) {
    // At least one pixel each way, so neither the size nor the density derived from the width can
    // be zero.
    screen.size = Vector2(std::max(width, 1), std::max(height, 1));
    screen.dotsPerInch = dotsPerInch;
}

} // namespace Platform
