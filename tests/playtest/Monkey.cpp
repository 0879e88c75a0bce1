/*
 * Plays at random, drawing each decision from the driver's own generator. The main loop may change
 * mood, type or tap a corner, then steps two independent fingers and updates the focus. Each
 * finger is a small state machine driven by its count of frames left: up, moving towards a goal,
 * or about to lift. Named targets are counted in a tally shared by both fingers and by successive
 * runs, which steers curious play towards what was tried least.
 */
#include "tests/playtest/Monkey.h"

#include <algorithm>
#include <array>

#include "platform/Input/DragMover.h"
#include "platform/Input/Input.h"
#include "platform/Scene/Scenes.h"
#include "tests/playtest/Flow.h"

namespace Playtest {
namespace {

// Chances in each frame.
constexpr std::array kPressChances{0.12f, 0.015f};
constexpr float kLoseFocusChance = 0.002f;
// With these two chances the focus lasts 500 frames on average and its loss 20.
constexpr float kRegainFocusChance = 0.05f;
// A mood lasts 2000 frames on average.
constexpr float kMoodSwingChance = 0.0005f;
constexpr float kCornerGestureChance = 0.0003f;
constexpr float kTypingChance = 0.1f;

// Chances for each press.
constexpr float kButtonChance = 0.5f;
constexpr float kDragChance = 0.4f;
constexpr float kCuriousDragChance = 0.25f;

constexpr int kLongestTap = 5;
constexpr int kLongestDrag = 45;
/// Of this many targets drawn at random, a curious monkey takes the one it knows least.
constexpr int kCuriousDraws = 3;

// Includes both ends of the 32-bit integer range, a number too large for a float, a format
// placeholder, markup and text outside ASCII.
constexpr std::array kTypedWords{"0",           "7",   "-50",  "2.5",        "2147483647",
                                 "-2147483648", "nan", "1e39", "{0} <b> é☃", "chestRender off",
                                 "clear"};
// Backspace is listed twice to be drawn twice as often as each other key.
constexpr std::array kTypedKeys{"backspace", "backspace", "enter", "escape", "left", "space"};

std::map<std::string, int> tally;

template <class Choices>
const auto& PickOne(RandomGenerator& whims, const Choices& choices) {
    // `choices` must not be empty, and this relies on `Range` leaving out its upper bound, as
    // `size()` is one past the last index.
    return choices[static_cast<std::size_t>(whims.Range(0, static_cast<int>(choices.size())))];
}

/// The buttons in reach, and what can be carried about in the world.
std::vector<std::string> Targets(const Driver& game) {
    std::vector<std::string> names = game.Buttons();
    for (const DragMover* mover : FindComponents<DragMover>()) names.push_back(mover->Object().Name());
    return names;
}

/// One of the monkey's fingers, which knows nothing of the other.
class Finger {
public:
    Finger(Driver& game, int id) : _game(game), _id(id) {}

    void Step(bool isCurious) {
        if (_framesLeft > 1) {
            // Dividing by the count after the decrement spreads the way evenly. With 4 frames left
            // and 0.9 to go, three steps move a third, then half, then all of the remainder, which
            // is 0.3 each time; the fourth step lifts.
            _place += (_goal - _place) / static_cast<float>(--_framesLeft);
            _game.Move(_place, _id);
        } else if (_framesLeft == 1) {
            Lift();
        } else if (Happens(kPressChances.at(_id))) {
            // Even a curious finger flails during the run itself. The finger's id picks its
            // chance, so the second one presses far less often.
            if (isCurious && !IsInState("LevelPlayState")) return Explore();
            Flail();
        }
    }

    void Lift() {
        // Does nothing for a finger that is already up, so callers need not check.
        if (_framesLeft > 0) _game.Release(_place, _id);
        _framesLeft = 0;
    }

private:
    /// Blind taps alone would seldom get past a screen with one small button.
    void Flail() {
        // A single draw ignores the tally. Without a target that can be tapped, the touch lands on
        // a random spot.
        const auto target = Happens(kButtonChance) ? AimAt(Targets(_game), 1) : std::nullopt;
        Land(target ? *target : Anywhere(), Happens(kDragChance));
    }

    /// A touch on the road would start the run and put the menus out of reach.
    void Explore() {
        std::vector<std::string> names = Targets(_game);
        // The road is no candidate, and its presence also rules out drags, because their random
        // goals could lead across it.
        const bool isByTheRoad = std::erase(names, "Road") > 0;
        if (const auto target = AimAt(names, kCuriousDraws))
            Land(*target, !isByTheRoad && Happens(kCuriousDragChance));
    }

    std::optional<Vector2> AimAt(const std::vector<std::string>& names, int draws) {
        if (names.empty()) return std::nullopt;
        // Asks `contains` first, since `[]` alone would add a zero entry for names that were only
        // considered.
        const auto tries = [](const std::string& name) { return tally.contains(name) ? tally[name] : 0; };
        // The first draw is the one to beat, and a tie keeps the earlier name. With tallies A 4, B
        // 1 and C 2, drawing A, C, B moves from A to C and ends at B. The same name may be drawn
        // more than once.
        std::string name = PickOne(_game.Whims(), names);
        while (--draws > 0) name = std::ranges::min(name, PickOne(_game.Whims(), names), {}, tries);
        // A target out of reach is given up before it is counted, so it does not lose its rank
        // among the least tried.
        if (!_game.CanTap(name)) return std::nullopt;
        ++tally[name];
        return _game.PlaceOf(name);
    }

    void Land(Vector2 place, bool isDrag) {
        _place = place;
        // A tap has its own place as its goal, so the moves in `Step` keep it still until it
        // lifts.
        _goal = isDrag ? Anywhere() : _place;
        _framesLeft = _game.Whims().Range(1, isDrag ? kLongestDrag : kLongestTap);
        _game.Press(_place, _id);
    }

    bool Happens(float chance) { return _game.Whims().Value() < chance; }
    Vector2 Anywhere() { return {_game.Whims().Value(), _game.Whims().Value()}; }

    Driver& _game;
    int _id;
    Vector2 _place;
    Vector2 _goal;
    /// Zero while the finger is up.
    int _framesLeft = 0;
};

void TypeNonsense(Driver& game) {
    game.Type(PickOne(game.Whims(), kTypedWords));
    game.Key(PickOne(game.Whims(), kTypedKeys));
}

} // namespace

void PlayLikeAMonkey(Driver& game, float seconds, bool isAlwaysCurious) {
    const auto happens = [&game](float chance) { return game.Whims().Value() < chance; };
    std::array fingers{Finger(game, 0), Finger(game, 1)};
    bool isCurious = happens(0.5f);
    // Counted from the frames already run, so the monkey can start at any point of a script.
    const std::int64_t end = game.FramesRun() + RoundToInt(seconds * Driver::kFrameRate);
    while (game.FramesRun() < end) {
        if (happens(kMoodSwingChance)) isCurious = !isCurious;
        if (Input::IsTyping() && happens(kTypingChance)) TypeNonsense(game);
        if (!isAlwaysCurious && happens(kCornerGestureChance)) {
            // No finger may be held down while the corner is tapped, or the gesture would mix with
            // another touch.
            for (Finger& finger : fingers) finger.Lift();
            TapCorner(game, happens(0.5f) ? Corner::Debug : Corner::Cheats);
        }
        for (Finger& finger : fingers) finger.Step(isCurious || isAlwaysCurious);
        const bool hasFocus = Application::HasFocus();
        // The inequality flips the focus when the chance comes up and keeps it otherwise: with
        // focus, a hit gives false; without focus, a hit gives true.
        game.SetFocus(hasFocus != happens(hasFocus ? kLoseFocusChance : kRegainFocusChance));
    }
    for (Finger& finger : fingers) finger.Lift();
    game.SetFocus(true);
}

const std::map<std::string, int>& MonkeyTally() {
    return tally;
}

} // namespace Playtest
