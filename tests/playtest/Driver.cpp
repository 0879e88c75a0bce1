/*
 * Steps the game through virtual time and feeds it input. Waits and gestures alike come down to
 * `Frames`, which settles the workers, moves the clock, runs the engine and then calls
 * `afterFrame`. Gestures queue their input first and run frames afterwards, because the game hears
 * it only in the next one. Names are turned into places by asking what is on screen, and places
 * into pixels just before they are queued. The constructor opens the engine, and `Start` has to
 * follow before frames are run.
 */
#include "tests/playtest/Driver.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/Input/Input.h"
#include "platform/Rendering/Renderer.h"
#include "platform/Scene/Scenes.h"
#include "platform/Time/Workers.h"
#include "platform/UI/Inspection.h"

namespace Playtest {
namespace {

using Phase = PointerInput::Phase;

constexpr int kFramesHeld = 2;
constexpr std::string_view kNamedKeys[] = {"space", "enter", "escape", "backspace", "tab",    "left",
                                           "right", "up",    "down",   "shift",     "control"};

// Places count down from the top and pixels up from the bottom, hence the flip. On a view of 400
// by 800, {0.25, 0.1} becomes (100, 720).
Vector2 ToPixels(Vector2 place) {
    return Vector2(place.x, 1.0f - place.y) * Screen::Size();
}

// Rounds to the nearest frame: 0.5 s is 30 frames, while 0.005 s is none at all.
int FrameCount(float seconds) {
    return RoundToInt(static_cast<double>(seconds) * Driver::kFrameRate);
}

bool IsKeyName(std::string_view key) {
    if (key.size() == 1) return (key[0] >= 'a' && key[0] <= 'z') || (key[0] >= '0' && key[0] <= '9');
    return std::ranges::count(kNamedKeys, key) > 0;
}

} // namespace

// The window is made first and destroyed last, so the renderer lives entirely within its lifetime.
struct Driver::Display {
    explicit Display(PixelSize size) : window({.size = size, .isOffscreen = true}) {}

    Window window;
    Renderer renderer;
};

// The whims take the inverted seed, so they repeat with the seed without starting from the same
// one as the engine.
Driver::Driver(const Options& options) : _options(options), _now(options.now), _whims(~options.seed) {
    const PixelSize view = PortraitView(options.size);
    Screen::Resize(view.width, view.height);
    ServiceOptions::Current() = options.services;
    Application::OverrideNetworkReachable(!options.isOffline);

    // The temporary folder is kept in a member, declared ahead of the engine, so that it outlives
    // the engine using it.
    const auto folder = options.dataFolder ? *options.dataFolder : _temporaryFolder.emplace().Path();
    _engine.emplace(EngineOptions{.dataFolder = folder, .flavour = options.flavour, .seed = options.seed});
    // Until the first frame this gives the starting time from the options.
    WallClock::SetSource([this] { return _now.load(); });
}

Driver::~Driver() {
    // The display goes while the engine is still there. The clock source goes last: it reads this
    // driver, and must not be left behind once the driver is gone.
    _display.reset();
    _engine.reset();
    WallClock::SetSource({});
}

void Driver::Start(const Startup& startup) {
    _engine->Start(startup);
    Frames();
}

void Driver::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Virtual time outruns the workers, whose results would otherwise land in a different frame each run.
        Workers::Settle();
        // Counted before the clock moves, so the first frame already runs one frame after the
        // starting time.
        ++_frames;
        UpdateClock();

        const int loads = Scenes::LoadCount();
        // The time measured covers the engine and any live drawing, but neither the settling of
        // workers nor `afterFrame`. A frame in which a scene was loaded is marked as such for the
        // meter.
        const auto began = std::chrono::steady_clock::now();
        _engine->Frame(kFrame);
        if (_options.drawsEveryFrame) Draw(Renderer::Pacing::Live).window.Present();
        _meter.AddFrame(std::chrono::steady_clock::now() - began, Scenes::LoadCount() != loads);
        if (afterFrame) afterFrame();
    }
}

void Driver::Wait(float seconds) {
    Frames(FrameCount(seconds));
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what, float seconds) {
    // The condition is checked before the first frame and again after the last, so one that
    // already holds costs no time. With 0.05 s there are 3 frames and up to 4 checks.
    for (int framesLeft = FrameCount(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            throw Failure(fmt::format("{} did not happen within {} s; the screen shows: {}", what, seconds,
                                      fmt::join(Texts(), " | ")));
        }
        Frames();
    }
}

void Driver::UntilText(std::string_view text, float seconds) {
    Until([&] { return HasText(text); }, fmt::format("the text \"{}\" showing", text), seconds);
}

void Driver::UntilTappable(std::string_view name, float seconds) {
    Until([&] { return CanTap(name); }, fmt::format("{} coming within reach", name), seconds);
}

void Driver::MoveClock(double hours) {
    // Shifts add up, and negative hours move the clock back. Only the wall clock jumps: the frame
    // that follows is as long as any other.
    _clockShift += std::chrono::round<std::chrono::milliseconds>(
        std::chrono::duration<double, std::chrono::hours::period>(hours));
    Frames();
}

void Driver::UpdateClock() {
    // Worked out anew from the frame count, multiplying before dividing, so that rounding never
    // adds up. Frames 1, 2 and 3 fall at 16, 33 and 50 ms, and frame 60 at exactly 1000.
    _now = _options.now + _clockShift + std::chrono::milliseconds(std::chrono::seconds(_frames)) / kFrameRate;
}

void Driver::Tap(std::string_view name) {
    Tap(PlaceOf(name));
}

void Driver::Tap(Vector2 place) {
    Press(place);
    // The finger has to stay down for whole frames, or press and release would reach the game
    // together. A tap takes 3 frames in all.
    Frames(kFramesHeld);
    Release(place);
    Frames();
}

void Driver::Drag(std::string_view from, std::string_view to) {
    Drag(PlaceOf(from), PlaceOf(to));
}

void Driver::Drag(Vector2 from, Vector2 to, float seconds) {
    Press(from);
    Frames();
    // At least one step, so that even a drag of no duration moves to its end before letting go.
    // The usual 0.5 s makes 30 moves, and 32 frames with the press and the release.
    const int steps = std::max(1, FrameCount(seconds));
    for (int step = 1; step <= steps; ++step) {
        Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        Frames();
    }
    Release(to);
    Frames();
}

void Driver::Type(std::string_view text) {
    if (!Input::IsTyping()) throw Failure("no text field has the keyboard; tap one first");
    Input::QueueText(std::string(text));
    Frames();
}

void Driver::Key(std::string_view key) {
    if (!IsKeyName(key)) {
        throw Failure(fmt::format("there is no key \"{}\"; name a lower-case letter, a digit or one of {}",
                                  key, fmt::join(kNamedKeys, ", ")));
    }
    // Down and up each get a frame, so the game sees the key held in between.
    for (const bool isDown : {true, false}) {
        Input::Queue(KeyInput{std::string(key), isDown});
        Frames();
    }
}

void Driver::SetFocus(bool hasFocus) {
    Application::SetFocus(hasFocus);
    Frames();
}

void Driver::Press(Vector2 place, int finger) {
    Input::Queue(PointerInput{Phase::Down, finger, ToPixels(place)});
}

void Driver::Move(Vector2 place, int finger) {
    Input::Queue(PointerInput{Phase::Move, finger, ToPixels(place)});
}

void Driver::Release(Vector2 place, int finger) {
    Input::Queue(PointerInput{Phase::Up, finger, ToPixels(place)});
}

std::vector<std::string> Driver::Texts() const {
    return Inspection::VisibleTexts();
}

bool Driver::HasText(std::string_view text) const {
    return std::ranges::any_of(
        Texts(), [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

std::vector<std::string> Driver::Buttons() const {
    return Inspection::TappableNames();
}

bool Driver::CanTap(std::string_view name) const {
    const Inspection::Reach reach = Inspection::FindReach(name);
    return reach.point && reach.isInteractable;
}

Vector2 Driver::PlaceOf(std::string_view name) const {
    const Inspection::Reach reach = Inspection::FindReach(name);
    // Only reach matters here, not whether the button is greyed. The message names what is in the
    // way and what could be tapped instead.
    if (!reach.point) {
        throw Failure(
            fmt::format("{} {}; within reach: {}", name, reach.obstacle, fmt::join(Buttons(), ", ")));
    }
    // The reverse of `ToPixels`: (100, 720) on a view of 400 by 800 gives {0.25, 0.1} again.
    const Vector2 share = *reach.point / Screen::Size();
    return {share.x, 1.0f - share.y};
}

void Driver::Shot(const std::filesystem::path& file) {
    // A bare file name has no parent path, and so no folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    Draw().renderer.SaveScreenshot(file);
}

Driver::Display& Driver::Draw(Renderer::Pacing pacing) {
    // The window is opened on the first drawing and then kept, so a run that draws nothing never
    // opens one.
    if (!_display) _display = std::make_unique<Display>(_options.size);
    const PixelSize surface = _display->window.SurfaceSize();
    _meter.AddDrawing(_display->renderer.Draw(surface.width, surface.height, pacing));
    return *_display;
}

} // namespace Playtest
