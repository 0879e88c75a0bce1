#pragma once

#include <optional>

#include "platform/Scene/SceneObject.h"

namespace Platform {

/// The eye that the world is drawn from, looking along its object's forward axis. While a virtual camera is
/// enabled it takes the pose and lens of the one of highest priority, blending when that changes.
class Camera final : public Component {
public:
    /// Vertical, at the reference shape of 9:16. A narrower view widens it to show the same width.
    float fieldOfView = 60.0f;
    float nearPlane = 0.1f;
    float farPlane = 300.0f;

    /// The camera enabled last, or null.
    static Camera* Main();

    /// To a space with x right, y up and z forward, and from there to OpenGL's clip space.
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    /// None for a point behind the camera.
    std::optional<Vector2> WorldToScreen(Vector3 point) const;
    Ray ScreenPointToRay(Vector2 point) const;
};

} // namespace Platform
