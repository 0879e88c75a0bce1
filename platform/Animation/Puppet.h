#pragma once

#include <array>
#include <bitset>

#include "platform/Animation/AnimationClip.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/Rendering/Tinted.h"

namespace Platform {

/// One object that clips pose: its rest, and the channels that they hold.
class Puppet {
public:
    explicit Puppet(SceneObject& object);

    bool Is(const SceneObject& object) const { return _object.Get() == &object; }
    bool HasColor() const { return _tinted || _renderer; }

    /// Lets go of the clip before; what it held eases back to rest unless it is keyed again.
    void BeginClip();
    void Key(AnimationClip::Channel channel, const ChannelMotion& motion);
    /// Notes how far the pose shown now is from the new clip's at that time.
    void BeginFade(float time, float length, double played);
    /// `fading` is the share of that distance which is still left.
    void Pose(float time, float length, double played, float fading);

private:
    using Values = std::array<float, AnimationClip::ChannelCount>;
    using Channels = std::bitset<AnimationClip::ChannelCount>;

    Values Sample(float time, float length, double played) const;
    void WriteTransform(SceneObject& object);
    void WriteColor();
    glm::bvec3 Holds(AnimationClip::Channel first) const;
    Vector3 Shown(AnimationClip::Channel first) const;
    Color ReadColor() const;

    Ref<SceneObject> _object;
    Ref<Tinted> _tinted;
    Ref<MeshRenderer> _renderer;
    Vector3 _restPosition;
    Quaternion _restRotation;
    Vector3 _restScale;
    /// What each channel reads when no clip keys it.
    Values _neutral{};
    Values _shown{};
    Values _fadeOffset{};
    std::array<const ChannelMotion*, AnimationClip::ChannelCount> _motions{};
    Channels _keyed;
    /// The keyed channels and those on their way back to rest.
    Channels _held;
};

} // namespace Platform
