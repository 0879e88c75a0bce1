#include "content/Kit/Flourishes.h"

#include "content/Kit/Icons.h"
#include "content/Kit/IdleTween.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Motion.h"

namespace Content::Kit {
namespace {

constexpr float kPopInGrowth = 0.45f;
constexpr float kFlashGrowTime = 0.35f;
constexpr float kFlashShrinkTime = 0.2f;

class Redraw final : public Component {
public:
    explicit Redraw(Callback<> redraw) : _redraw(std::move(redraw)) {}

private:
    void OnLateFrame() override { _redraw(); }

    Callback<> _redraw;
};

Image& AddDecor(SceneObject& parent, std::string name, Sprite sprite, const Place& place, Color color) {
    Image& decor = AddIcon(parent, std::move(sprite), place);
    decor.Object().SetName(std::move(name));
    decor.color = color;
    return decor;
}

} // namespace

SceneObject& PopIn(SceneObject& element, float seconds) {
    return element.Add<Motion>(Motion::Kind::PopIn, kPopInGrowth, seconds).Object();
}

SceneObject& FadeIn(SceneObject& element, float seconds) {
    if (!element.Has<Tinted>()) element.Add<PanelGroup>();
    return element.Add<Motion>(Motion::Kind::FadeIn, 1.0f, seconds).Object();
}

SceneObject& Pulse(SceneObject& element, float share, float seconds) {
    return element.Add<Motion>(Motion::Kind::Pulse, share, seconds).Object();
}

SceneObject& Bob(SceneObject& element, float distance, float seconds) {
    return element.Add<Motion>(Motion::Kind::Bob, distance, seconds).Object();
}

SceneObject& Sway(SceneObject& element, float distance, float seconds) {
    return element.Add<Motion>(Motion::Kind::Sway, distance, seconds).Object();
}

SceneObject& Wiggle(SceneObject& element, float degrees, float seconds) {
    return element.Add<Motion>(Motion::Kind::Wiggle, degrees, seconds).Object();
}

SceneObject& Spin(SceneObject& element, float seconds) {
    return element.Add<Motion>(Motion::Kind::Spin, 360.0f, seconds).Object();
}

TweenAnimation& AddFlash(SceneObject& element, float seconds, Callback<> onStart) {
    auto& flash = AddIdleTween(element, [seconds, onStart = std::move(onStart)](SceneObject& self) {
        self.SetLocalScale(0.0f);
        return Tweens::StartSequence(self)
            .AppendCallback(onStart)
            .Append(Tweens::Scale(self, 1.0f, kFlashGrowTime).SetEase(Ease::OutBack))
            .AppendInterval(seconds)
            .Append(Tweens::Scale(self, 0.0f, kFlashShrinkTime).SetEase(Ease::InBack));
    });
    flash.onComplete.Add(element, [&element] { element.SetActive(false); });
    return flash;
}

void WhileShown(SceneObject& display, Callback<> redraw) {
    display.Add<Redraw>(std::move(redraw));
}

Image& AddGlow(SceneObject& parent, const Place& place, Color color) {
    return AddDecor(parent, "Glow", Icons::kGlow, place, color);
}

Image& AddRays(SceneObject& parent, const Place& place, Color color) {
    Image& rays = AddDecor(parent, "Rays", Icons::kRays, place, color);
    Spin(rays.Object());
    return rays;
}

ParticleImage& AddSparkles(SceneObject& parent, const Place& place, Color color) {
    auto& sparkles = AddElement(parent, "Sparkles", place).Add<ParticleImage>();
    sparkles.sprite = Icons::kSparkle;
    sparkles.color = color;
    sparkles.count = 6;
    sparkles.size = 26.0f;
    sparkles.spread = 10.0f;
    sparkles.fall = -16.0f;
    sparkles.lifetime = 1.3f;
    sparkles.loops = sparkles.playsOnEnable = true;
    return sparkles;
}

ParticleImage& AddConfetti(SceneObject& parent, const Place& place) {
    auto& confetti = AddElement(parent, "Confetti", place).Add<ParticleImage>();
    confetti.palette = {kGold, kPink, kBlue, kGreen, kOrange, kWhite};
    confetti.sprite = Icons::kScrap;
    confetti.count = 70;
    confetti.size = 20.0f;
    confetti.spread = 280.0f;
    confetti.fall = 420.0f;
    confetti.spin = 900.0f;
    confetti.lifetime = 2.2f;
    confetti.playsOnEnable = true;
    return confetti;
}

ParticleImage& AddFlyingIcons(SceneObject& parent, std::string name, const Place& place, Sprite icon,
                              Ref<SceneObject> target) {
    auto& icons = AddElement(parent, std::move(name), place).Add<ParticleImage>();
    icons.sprite = std::move(icon);
    icons.target = target;
    icons.spin = 30.0f;
    return icons;
}

} // namespace Content::Kit
