#pragma once

#include "content/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

/// Dissolves a large thing on the road as the camera comes up to it, before it can fill the view.
/// It takes over the opacity of the meshes, texts and pictures on and below its object.
class NearFade final : public Component {
public:
    /// Distances ahead of the camera, along the road.
    NearFade(float clearFrom, float goneAt) : _clearFrom(clearFrom), _goneAt(goneAt) {}

    /// A child that stays as it is.
    Ref<SceneObject> spared;

private:
    void OnLateFrame() override;

    void Apply(SceneObject& object) const;

    float _clearFrom;
    float _goneAt;
    float _opacity = 1.0f;
};

} // namespace Content
