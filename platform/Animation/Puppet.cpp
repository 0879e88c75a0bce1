/*
 * Blends the motions of a clip into one object's transform, colour and active state. BeginClip and
 * then Key set up a clip; BeginFade must come after the keys, since it samples the new motions,
 * and before Pose overwrites the values shown last. Pose samples, adds what is left of the fade
 * and writes the held channels. Released channels stay held until the fade ends, which lets them
 * ease back to rest.
 */
#include "platform/Animation/Puppet.h"

#include "platform/Tween/Punch.h"

namespace Platform {

namespace {

using Channel = AnimationClip::Channel;

constexpr std::string_view kBaseColor = "_BaseColor";

} // namespace

Puppet::Puppet(SceneObject& object)
    : _object(object),
      _tinted(object.Find<Tinted>()),
      _renderer(object.Find<MeshRenderer>()),
      _restScale(object.LocalScale()) {
    const Color color = ReadColor();
    const float active = object.IsActiveSelf() ? 1.0f : 0.0f;
    // Position and rotation are offsets from rest and scale is a factor on it, hence the zeros and
    // ones; colour and active state are absolute, so they are read from the object.
    _shown = _neutral = {0, 0, 0, 0, 0, 0, 1, 1, 1, color.r, color.g, color.b, color.a, active};
}

void Puppet::BeginClip() {
    _keyed.reset();
    _motions = {};
}

void Puppet::Key(Channel channel, const ChannelMotion& motion) {
    _keyed.set(channel);
    // Only the address is kept, so the motion must outlive its use here.
    _motions[channel] = &motion;
}

void Puppet::BeginFade(float time, float length, double played) {
    const Values start = Sample(time, length, played);
    for (int channel = 0; channel < Channel::Active; ++channel) {
        const float offset = _shown[channel] - start[channel];
        const bool isAngle = channel >= Channel::RotationX && channel <= Channel::RotationZ;
        // Takes the short way round: 350 shown and 10 at the start differ by 340, which becomes
        // -20.
        _fadeOffset[channel] = isAngle ? std::remainder(offset, 360.0f) : offset;
    }
}

void Puppet::Pose(float time, float length, double played, float fading) {
    SceneObject* object = _object.Get();
    if (!object || (_held | _keyed).none()) return;

    _shown = Sample(time, length, played);
    if (fading > 0.0f) {
        for (int channel = 0; channel < Channel::Active; ++channel)
            _shown[channel] += _fadeOffset[channel] * fading;
    }
    // Must come before the colour and the switch, as it also adds the newly keyed channels to the
    // held ones.
    WriteTransform(*object);
    if (glm::any(Holds(Channel::Red)) || _held[Channel::Alpha]) WriteColor();

    const bool isActive = _shown[Channel::Active] > 0.5f;
    const bool mustSwitch = _held[Channel::Active] && isActive != object->IsActiveSelf();
    // Once the fade is over, released channels have just been written at rest and can be let go.
    if (fading <= 0.0f) _held = _keyed;
    // Last, as the object's components may do anything on hearing it.
    if (mustSwitch) object->SetActive(isActive);
}

Puppet::Values Puppet::Sample(float time, float length, double played) const {
    Values values = _neutral;
    for (int channel = 0; channel < Channel::ChannelCount; ++channel) {
        if (_motions[channel]) values[channel] = _motions[channel]->At(time, length, played);
    }
    return values;
}

void Puppet::WriteTransform(SceneObject& object) {
    const Unpunched unpunched(object);
    // Axes not yet held take their rest from where the object is now; held ones keep theirs, as
    // the object's position already includes the motion. This has to happen before the keyed
    // channels join the held.
    _restPosition = glm::mix(object.LocalPosition(), _restPosition, Holds(Channel::X));
    if (!glm::any(Holds(Channel::RotationX))) _restRotation = object.LocalRotation();
    _held |= _keyed;

    if (const glm::bvec3 axes = Holds(Channel::X); glm::any(axes)) {
        object.SetLocalPosition(glm::mix(object.LocalPosition(), _restPosition + Shown(Channel::X), axes));
    }
    if (glm::any(Holds(Channel::RotationX))) {
        object.SetLocalRotation(_restRotation * Euler(Shown(Channel::RotationX)));
    }
    if (const glm::bvec3 axes = Holds(Channel::ScaleX); glm::any(axes)) {
        object.SetLocalScale(glm::mix(object.LocalScale(), _restScale * Shown(Channel::ScaleX), axes));
    }
}

void Puppet::WriteColor() {
    Color color = ReadColor();
    if (_held[Channel::Red]) {
        const Vector3 shown = glm::clamp(Shown(Channel::Red), 0.0f, 1.0f);
        color = {shown.r, shown.g, shown.b, color.a};
    }
    if (_held[Channel::Alpha]) color.a = Clamp01(_shown[Channel::Alpha]);

    if (_tinted) {
        _tinted->color = color;
    } else if (_renderer) {
        _renderer->material.SetColor(kBaseColor, color);
    }
}

glm::bvec3 Puppet::Holds(Channel first) const {
    return {_held[first], _held[first + 1], _held[first + 2]};
}

Vector3 Puppet::Shown(Channel first) const {
    return {_shown[first], _shown[first + 1], _shown[first + 2]};
}

Color Puppet::ReadColor() const {
    if (_tinted) return _tinted->color;
    return _renderer ? _renderer->material.GetColor(kBaseColor) : kWhite;
}

} // namespace Platform
