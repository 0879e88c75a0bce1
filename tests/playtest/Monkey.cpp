#include "tests/playtest/Monkey.h"

#include <array>

namespace Playtest {
namespace {

// Chances in each frame.
constexpr std::array kPressChances{0.12f, 0.015f};
constexpr float kLoseFocusChance = 0.002f;
constexpr float kRegainFocusChance = 0.05f;

// Chances for each press.
constexpr float kButtonChance = 0.5f;
constexpr float kDragChance = 0.4f;

constexpr int kLongestTap = 5;
constexpr int kLongestDrag = 45;

/// One of the monkey's fingers, which knows nothing of the other.
class Finger {
public:
    Finger(Driver& game, int id) : _game(game), _id(id) {}

    void Step() {
        if (_framesLeft > 1) {
            _place += (_goal - _place) / static_cast<float>(--_framesLeft);
            _game.Move(_place, _id);
        } else if (_framesLeft == 1) {
            Lift();
        } else if (_game.Whims().Value() < kPressChances.at(_id)) {
            Land();
        }
    }

    void Lift() {
        if (_framesLeft > 0) _game.Release(_place, _id);
        _framesLeft = 0;
    }

private:
    void Land() {
        RandomGenerator& whims = _game.Whims();
        const bool isDrag = whims.Value() < kDragChance;
        _place = whims.Value() < kButtonChance ? SomeButton() : Anywhere();
        _goal = isDrag ? Anywhere() : _place;
        _framesLeft = whims.Range(1, isDrag ? kLongestDrag : kLongestTap);
        _game.Press(_place, _id);
    }

    Vector2 Anywhere() { return {_game.Whims().Value(), _game.Whims().Value()}; }

    /// Blind taps alone would seldom get past a screen with one small button.
    Vector2 SomeButton() {
        const std::vector<std::string> names = _game.Buttons();
        if (names.empty()) return Anywhere();
        const std::string& name = names[_game.Whims().Range(0, static_cast<int>(names.size()))];
        return _game.CanTap(name) ? _game.PlaceOf(name) : Anywhere();
    }

    Driver& _game;
    int _id;
    Vector2 _place;
    Vector2 _goal;
    /// Zero while the finger is up.
    int _framesLeft = 0;
};

} // namespace

void PlayLikeAMonkey(Driver& game, float seconds) {
    std::array fingers{Finger(game, 0), Finger(game, 1)};
    for (int frames = RoundToInt(seconds * Driver::kFrameRate); frames > 0; --frames) {
        for (Finger& finger : fingers) finger.Step();
        const bool hasFocus = Application::HasFocus();
        const bool flips = game.Whims().Value() < (hasFocus ? kLoseFocusChance : kRegainFocusChance);
        game.SetFocus(hasFocus != flips);
    }
    for (Finger& finger : fingers) finger.Lift();
    game.SetFocus(true);
}

} // namespace Playtest
