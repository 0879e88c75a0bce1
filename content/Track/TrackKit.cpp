/*
 * The common toolkit from which the track's pieces are assembled. Its readers take numbers and
 * places from the level file and hold them to a range; its builders add triggers, texts, models,
 * effects and obstacles to an object and return what they made for further tuning. The last group
 * makes actions that do nothing until the event they are wired to fires. Obstacles bring the three
 * together, with health from the file, a trigger, a label and an action to hide it.
 */
#include "content/Track/TrackKit.h"

#include "content/Layers.h"
#include "game/Core/ParticleSwitcher.h"
#include "game/Gameplay/Collideables/CollideableVisualController.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/Sound.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/Rendering/Model.h"
#include "platform/Rendering/ParticleSystem.h"
#include "platform/Tween/Tweens.h"

namespace Content {
namespace {

constexpr int kMostHealth = 9999;
constexpr int kMostMoney = 100000;
/// Keeps a place clear of the finish line, which the character must not skip.
constexpr float kFinishMargin = 1.0f;
constexpr float kTextRange = 58.0f;
constexpr float kHealthFontSize = 1.25f;
/// Health stands at an obstacle's foot: at eye height it would be lost among the numbers of far gates.
const Vector3 kHealthOffset{0.0f, 0.55f, -0.35f};
constexpr float kFlinch = 0.12f;
constexpr float kFlinchDuration = 0.15f;
constexpr float kShrinkDuration = 0.25f;

std::string InTrackFolder(std::string_view name) {
    return "track/" + std::string(name);
}

// Raises the box by half its height so that it stands on the origin: one 4 high covers 0 to 4. A
// caller that sets the centre again replaces this and has to add the height itself.
Collider& AddTrigger(SceneObject& object, Vector3 size, int layer) {
    return object.SetLayer(layer).Add<BoxCollider>(size).SetTrigger(true).SetCenter(kUp * (size.y / 2.0f));
}

} // namespace

// Looks up through the parents, so the piece must already hang below the track's root; the result
// is used without a check.
const TrackContext& TrackOf(const SceneObject& piece) {
    return *piece.FindInParents<TrackContext>();
}

int HealthOf(const DataNode& data) {
    return data["health"].InRange(1, kMostHealth);
}

int MoneyOf(const DataNode& data) {
    return data["money"].InRange(1, kMostMoney);
}

float MoveDistanceOf(const DataNode& data) {
    return NumberOr(data, "distance", 10.0f, 0.0f, 100.0f);
}

float MoveSecondsOf(const DataNode& data) {
    return NumberOr(data, "seconds", 3.0f, 0.1f, 60.0f);
}

Vector3 PlaceOf(const SceneObject& piece, const DataNode& field) {
    const auto place = field.As<Vector2>();
    // With the finish line at 100, z may be anything from 0 to 99. The field holds two numbers,
    // and the second one becomes z, not y.
    if (std::abs(place.x) > kRoadHalfWidth || place.y < 0.0f ||
        place.y > TrackOf(piece).finishZ - kFinishMargin)
        field.Fail("expected [x, z] on the road, before the finish line");
    return {place.x, 0.0f, place.y};
}

Collider& AddTarget(SceneObject& object, Vector3 size) {
    return AddTrigger(object, size, Layers::kDefault);
}

Collider& AddZone(SceneObject& object, Vector3 size) {
    return AddTrigger(object, size, Layers::kZone);
}

WorldText& AddTrackText(SceneObject& parent, std::string text, Vector3 position, float fontSize,
                        Color color) {
    auto& label = parent.AddChild("Text", position).Add<WorldText>();
    label.SetText(std::move(text));
    label.fontSize = fontSize;
    label.color = color;
    label.visibleRange = kTextRange;
    return label;
}

SceneObject& AddAnimatedModel(SceneObject& parent, std::string_view model, std::string_view animation,
                              Vector3 position) {
    SceneObject& object = AddModel(parent, InTrackFolder(model)).SetLocalPosition(position);
    object.Add<Animator>(InTrackFolder(animation));
    return object;
}

SceneObject& Paint(SceneObject& model, Color color) {
    // Reaches the renderers of the children too, so paint a model before adding other models below
    // it that should keep their colours.
    for (MeshRenderer* renderer : model.FindAllInChildren<MeshRenderer>())
        renderer->material.SetColor("_BaseColor", color);
    return model;
}

SceneObject& AddAura(SceneObject& parent, std::string_view effect, Vector3 position, Color tint) {
    SceneObject& aura = parent.AddChild(std::string(effect), position);
    aura.Add<ParticleSystem>(InTrackFolder(effect)).tint = tint;
    // Puts these effects in one class, so that they can be switched as a group.
    aura.Add<ParticleSwitcher>().particleClass = "track";
    return aura;
}

Template TrackEffect(std::string_view effect, Color tint) {
    return EffectTemplate(InTrackFolder(effect), tint);
}

Obstacle& AddObstacle(SceneObject& object, int health, Vector3 size) {
    AddTarget(object, size);
    auto& label = object.Add<CollideableVisualController>();
    // The label is moved out by half the depth to stand before the front face: for an obstacle 2
    // deep it sits at z -1.35.
    label.valueText = AddTrackText(object, "", kHealthOffset - kForward * (size.z / 2.0f), kHealthFontSize);

    auto& obstacle = object.Add<Obstacle>();
    obstacle.maxHealth = health;
    // Wired here, ahead of whatever the caller adds. A caller that clears onDestroy, as the
    // battery does, loses this action there and keeps it for ramming.
    WhenGone(obstacle, {label, &CollideableVisualController::HideValueText});
    return obstacle;
}

// The action goes on both endings, so it must suit either of them. Use the single events where
// shooting and ramming should differ.
void WhenGone(Obstacle& obstacle, const Callback<>& action) {
    obstacle.onDestroy.Add(action);
    obstacle.onMaxCollideAchieved.Add(action);
}

void FlinchOnHit(Obstacle& obstacle, SceneObject& look) {
    // The lambda is mutable because it keeps the last tween between hits. That tween is ended
    // before a new one starts, so quick hits do not pile up and distort the model. A share of 0
    // starts no new flinch.
    obstacle.onDamage.Add(look, [&look, flinch = Tween()](float share) mutable {
        flinch.Kill(true);
        if (share > 0.0f) flinch = Tweens::PunchScale(look, Vector3(kFlinch), kFlinchDuration);
    });
}

Callback<> Hide(SceneObject& object) {
    return {object, [&object] { object.SetActive(false); }};
}

// The object ends up inactive and at scale 0, so whoever shows it again must restore the scale as
// well.
Callback<> Shrink(SceneObject& object) {
    return {object, [&object] {
                Tweens::Scale(object, 0.0f, kShrinkDuration).SetEase(Ease::InBack).OnComplete(Hide(object));
            }};
}

// The state is fixed when the action is made, so firing it twice does no more than firing it once.
Callback<> SwitchCollider(Collider& collider, bool isOn) {
    return {collider, [&collider, isOn] { collider.SetEnabled(isOn); }};
}

Callback<> Flourish(SceneObject& at, std::string sound, Template effect) {
    // Sound and effect are kept inside the action, which can therefore fire many times, as it does
    // for the battery. The position is read at each firing, so the effect follows an object that
    // has moved.
    return {at, [&at, sound = Sound(std::move(sound)), effect = std::move(effect)] {
                Audio::Play(sound);
                Instantiate(effect, at.Position() + kUp * kShotHeight);
            }};
}

} // namespace Content
