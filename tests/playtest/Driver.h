#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/Core/Random.h"
#include "platform/Engine/Engine.h"
#include "platform/Rendering/Renderer.h"
#include "tests/playtest/Meter.h"
#include "tests/playtest/Options.h"
#include "tests/support/TempFolder.h"

namespace Playtest {

/// What was asked of the game could not be done, or did not come true.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs the game in virtual time and acts on it only as a player could. A place on the screen is given in
/// fractions of the view from its top left. A process has one.
class Driver {
public:
    static constexpr int kFrameRate = 60;
    static constexpr float kFrame = 1.0f / kFrameRate;
    /// Seconds.
    static constexpr float kPatience = 120.0f;
    static constexpr float kDragTime = 0.5f;

    /// Opens the data folder, so that `Prefs` can be prepared before `Start`.
    explicit Driver(const Options& options);
    ~Driver();

    /// Boots and runs the first frame.
    void Start(const Startup& startup);

    // Time

    void Frames(int count = 1);
    std::int64_t FramesRun() const { return _frames; }
    void Wait(float seconds);
    /// Runs frames until the condition holds, and fails with "<what> did not happen" after `seconds`.
    void Until(const std::function<bool()>& condition, std::string_view what, float seconds = kPatience);
    void UntilText(std::string_view text, float seconds = kPatience);
    void UntilTappable(std::string_view name, float seconds = kPatience);
    void MoveClock(double hours);

    // Gestures, which take a few frames. A name may be a path, such as "Row3/Buy".

    /// Fails when the object is hidden, off screen or covered.
    void Tap(std::string_view name);
    void Tap(Vector2 place);
    void Drag(std::string_view from, std::string_view to);
    void Drag(Vector2 from, Vector2 to, float seconds = kDragTime);
    /// Fails unless a text field has the keyboard.
    void Type(std::string_view text);
    /// By the names of `KeyInput`.
    void Key(std::string_view key);
    void SetFocus(bool hasFocus);

    // Single movements, which the game hears in the next frame.

    void Press(Vector2 place, int finger = 0);
    void Move(Vector2 place, int finger = 0);
    void Release(Vector2 place, int finger = 0);

    // Looking

    /// Every text on screen, without tags.
    std::vector<std::string> Texts() const;
    /// Whether any text on screen contains this one.
    bool HasText(std::string_view text) const;
    /// The names that can be tapped now.
    std::vector<std::string> Buttons() const;
    /// False also for a greyed button, which `Tap` can still press.
    bool CanTap(std::string_view name) const;
    /// Where a finger reaches the object; fails when nowhere.
    Vector2 PlaceOf(std::string_view name) const;
    void Shot(const std::filesystem::path& file);

    /// Called at the end of every frame, when the store has been written.
    std::function<void()> afterFrame;

    Meter& GetMeter() { return _meter; }
    /// For a player's whims. It follows the seed, and leaves the game's own draws alone.
    RandomGenerator& Whims() { return _whims; }

private:
    struct Display;

    Display& Draw(Renderer::Pacing pacing = Renderer::Pacing::Whole);
    void UpdateClock();

    const Options _options;
    std::optional<Testing::TempFolder> _temporaryFolder;
    std::int64_t _frames = 0;
    std::chrono::milliseconds _clockShift{};
    std::atomic<DateTime> _now;
    std::optional<Engine> _engine;
    /// Opened when first drawn on.
    std::unique_ptr<Display> _display;
    Meter _meter;
    RandomGenerator _whims;
};

} // namespace Playtest
