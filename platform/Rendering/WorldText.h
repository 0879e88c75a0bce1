#pragma once

#include "platform/Rendering/Drawn.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Text/TextLabel.h"

namespace Platform {

/// Text in the world, read from its object's -z side.
class WorldText final : public Drawn<WorldText, TextLabel> {
public:
    bool facesCamera = false;
    /// Nothing in the world hides it.
    bool isOnTop = false;
    /// Above 0, longer text shrinks to this width.
    float maxWidth = 0.0f;
    /// Above 0, it has faded away this far from the camera, so that far labels do not clutter near ones.
    float visibleRange = 0.0f;

    float OpacityAt(float depth) const {
        constexpr float kClearShare = 0.8f;
        return visibleRange > 0.0f ? color.a * InverseLerp(visibleRange, visibleRange * kClearShare, depth)
                                   : color.a;
    }
};

} // namespace Platform
