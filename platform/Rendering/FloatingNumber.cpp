/*
 * Spawns a text label in the world and animates it until it expires. `Spawn` builds an object from
 * the style and hands its label to a `NumberFlight`, which then sets position, scale and opacity
 * from its age in each late frame, and destroys the object at the end. The flight keeps its own
 * copy of the style, so the caller's may go away at once.
 */
#include "platform/Rendering/FloatingNumber.h"

#include "platform/Rendering/WorldText.h"
#include "platform/Text/Format.h"
#include "platform/Time/Time.h"

namespace Platform {
namespace {

/// Shares of its lifetime.
constexpr float kPopEnd = 0.25f;
constexpr float kFadeStart = 0.65f;
constexpr float kPopOvershoot = 0.45f;

/// Carries one number through its short life.
class NumberFlight final : public Component {
public:
    NumberFlight(const FloatingNumber& style, WorldText& label, Vector3 start, SceneObject* follow)
        : _style(style), _label(label), _follow(follow), _start(start) {
        if (follow) _followedFrom = follow->Position();
    }

private:
    void OnLateFrame() override {
        _age += Time::Delta();
        // Put as a negation so that a lifetime that is not a number ends the flight too, rather
        // than keeping it for ever.
        if (!(_age < _style.lifetime)) {
            Destroy(Object());
            return;
        }
        // Once the reference is empty, the last offset stays, so the number does not jump back to
        // its start.
        if (_follow) _carried = _follow->DrawnPosition() - _followedFrom;
        const float progress = _age / _style.lifetime;
        const float remaining = 1.0f - progress;
        const float pop = Clamp01(progress / kPopEnd);
        // Rises fast, then slows: halfway through its life it has covered 1 - 0.5 * 0.5 = 0.75 of
        // the rise.
        Object().SetPosition(_start + _carried + kUp * _style.rise * (1.0f - remaining * remaining));
        // Overshoots, then settles: at pop 0.5 the scale is 0.71 + 0.45 = 1.16, and at 1 the sine
        // is gone and it is 1.
        Object().SetLocalScale(std::sqrt(pop) + kPopOvershoot * std::sin(pop * kPi));
        _label->color.a = _style.color.a * Clamp01(remaining / (1.0f - kFadeStart));
    }

    FloatingNumber _style;
    Ref<WorldText> _label;
    Ref<SceneObject> _follow;
    Vector3 _start;
    Vector3 _followedFrom;
    Vector3 _carried;
    float _age = 0.0f;
};

} // namespace

void FloatingNumber::Spawn(Vector3 position, float value, SceneObject* follow) const {
    SceneObject& object = CreateObject("FloatingNumber").SetPosition(position).SetLocalScale(0.0f);
    auto& label = object.Add<WorldText>();
    label.SetText(prefix + ToText(value, "0.##"));
    label.color = color;
    label.fontSize = fontSize;
    label.facesCamera = true;
    label.isOnTop = true;
    object.Add<NumberFlight>(*this, label, position, follow);
}

} // namespace Platform
