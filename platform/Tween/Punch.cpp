/*
 * Displaces objects by decaying swings while keeping the pose they would have without them. For
 * each displaced object a global list holds its active punches, its rest pose and the pose last
 * shown. Every change of a swing happens inside an `Unpunched`, whose constructor puts the rest
 * pose back and whose destructor adds up the punches again. Other code that writes the pose in
 * that scope, or between two such scopes, thereby moves the rest pose.
 */
#include "platform/Tween/Punch.h"

#include <vector>

namespace Platform {

namespace {

struct LocalPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

/// An object that punches are displacing.
struct Punched {
    Ref<SceneObject> object;
    std::vector<Ref<Punch>> punches;
    LocalPose rest;
    LocalPose shown;
};

std::vector<Punched> punchedObjects;

Punched* FindPunched(const SceneObject& object) {
    for (Punched& punched : punchedObjects) {
        if (punched.object.GetLifeline() == object.GetLifeline()) return &punched;
    }
    return nullptr;
}

LocalPose PoseOf(const SceneObject& object) {
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

void SetPose(SceneObject& object, const LocalPose& pose) {
    if (pose.position != object.LocalPosition()) object.SetLocalPosition(pose.position);
    if (pose.rotation != object.LocalRotation()) object.SetLocalRotation(pose.rotation);
    if (pose.scale != object.LocalScale()) object.SetLocalScale(pose.scale);
}

} // namespace

Punch::Punch(SceneObject& object, Channel channel, Vector3 punch, float duration, int vibrato,
             float elasticity)
    : TweenState(object, duration),
      _object(object),
      _channel(channel),
      _punch(punch),
      _swings(static_cast<float>(std::max(1, RoundToInt(static_cast<float>(vibrato) * duration)))),
      _elasticity(Clamp01(elasticity)) {}

void Punch::Apply(float share) {
    if (share <= 0.0f || share >= 1.0f) return SetSwing(0.0f);
    // Strength drops in steps, one for each half wave. With 4 swings at share 0.375, one swing is
    // over, so left is 0.75 and the sine is -1, giving -0.5625; an elasticity of 0.5 then makes it
    // -0.28.
    const float left = 1.0f - std::floor(share * _swings) / _swings;
    const float swing = std::sin(share * _swings * kPi) * left * left;
    SetSwing(swing < 0.0f ? swing * _elasticity : swing);
}

void Punch::SetSwing(float swing) {
    if (!_object || swing == _swing) return;
    // Must come before `_swing` changes. Its destructor runs as this function returns, and shows
    // the new swing or drops the punch if that is 0.
    const Unpunched unpunched(*_object);
    // A punch that was already swinging is in the list. One that starts from 0 has to be added
    // below.
    if (std::exchange(_swing, swing) != 0.0f) return;

    std::erase_if(punchedObjects, [](const Punched& punched) { return !punched.object; });
    Punched* punched = FindPunched(*_object);
    if (!punched) punched = &punchedObjects.emplace_back(Punched{_object});
    punched->punches.emplace_back(this);
}

Unpunched::Unpunched(SceneObject& object) : _object(object) {
    const Punched* punched = FindPunched(object);
    if (!punched) return;
    // Whatever has been written since the punches were shown is the new rest.
    const LocalPose now = PoseOf(object);
    const auto& [_, punches, rest, shown] = *punched;
    // Position and scale are decided per axis. If a punch shows x as 1.5 over a rest of 1 and y
    // has since been set to 4, x goes back to 1 and y stays 4. Rotation is decided as a whole.
    SetPose(object, {glm::mix(now.position, rest.position, glm::equal(now.position, shown.position)),
                     now.rotation == shown.rotation ? rest.rotation : now.rotation,
                     glm::mix(now.scale, rest.scale, glm::equal(now.scale, shown.scale))});
}

Unpunched::~Unpunched() {
    // Looked up afresh, since the list may have grown or shrunk since the constructor ran.
    Punched* punched = FindPunched(_object);
    if (!punched) return;
    std::erase_if(punched->punches, [](const Ref<Punch>& punch) { return !punch || punch->_swing == 0.0f; });
    if (punched->punches.empty()) {
        punchedObjects.erase(punchedObjects.begin() + (punched - punchedObjects.data()));
        return;
    }
    const LocalPose rest = punched->rest = PoseOf(_object);
    SetPose(_object, {rest.position + Offset(Punch::Channel::Position),
                      rest.rotation * Euler(Offset(Punch::Channel::Rotation)),
                      rest.scale + Offset(Punch::Channel::Scale)});
    // Read back from the object, so that the exact comparison in the constructor is made against
    // values the object itself returned.
    punched->shown = PoseOf(_object);
}

Vector3 Unpunched::Offset(Punch::Channel channel) const {
    Vector3 sum;
    Vector3 reach;
    for (const Ref<Punch>& punch : FindPunched(_object)->punches) {
        if (punch->_channel != channel) continue;
        sum += punch->_punch * punch->_swing;
        // The limit comes from the full punches and not from their current swings, separately for
        // each axis.
        reach = glm::max(reach, glm::abs(punch->_punch));
    }
    // A volley of hits swings no further than the strongest of them.
    return glm::clamp(sum, -reach, reach);
}

} // namespace Platform
