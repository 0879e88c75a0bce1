#pragma once

#include <optional>

#include "platform/Cameras/VirtualCamera.h"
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

    bool IsBlending() const { return _blendElapsed < _blendTime; }

    /// For the engine: moves the virtual cameras, and then the cameras after them.
    static void UpdateAll(float delta);
    /// For the engine: poses the cameras of a scene that is drawn before its first frame has run.
    static void PlaceNew();

private:
    struct View {
        Vector3 position;
        Quaternion rotation;
        float fieldOfView = 0.0f;
    };

    template <class Lens>
    static View ViewOf(const Lens& lens);

    void OnEnabled() override;
    void OnDisabled() override;

    void BeginBlend(VirtualCamera& live);
    void Track(VirtualCamera* live, float delta);
    /// Half the view's width and height at a distance of one unit.
    Vector2 HalfExtent() const;

    Roster<Camera>::Seat _seat;
    Ref<VirtualCamera> _live;
    /// Empty when the blend starts from the fixed `_blendStart`.
    Ref<VirtualCamera> _outgoing;
    View _blendStart;
    float _blendElapsed = 0.0f;
    float _blendTime = 0.0f;
    /// Until the first frame has run, the scene is still choosing its view, and every change is a cut.
    bool _hasRun = false;
};

} // namespace Platform
