#pragma once

#include "platform/Rendering/Drawn.h"
#include "platform/Scene/SceneObject.h"

namespace Platform {

/// A soft round shadow on the ground below its object, scaled with it.
class BlobShadow final : public Drawn<BlobShadow> {
public:
    explicit BlobShadow(float shadowRadius = 1.0f) : radius(shadowRadius) {}

    float radius;
    float groundHeight = 0.0f;
    float opacity = 0.35f;
};

} // namespace Platform
