/*
 * Each frame UpdateAll first moves the virtual cameras, then has every enabled camera take the
 * pose and lens of the winner, or a mix of it and the view being left while a blend runs. The
 * matrices and the screen conversions read that pose and share the opening from HalfExtent, so a
 * point is drawn where WorldToScreen puts it.
 */
#include "platform/Cameras/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/Engine/Application.h"

namespace Platform {

namespace {

constexpr float kReferenceAspect = static_cast<float>(Screen::kReferenceWidth) / Screen::kReferenceHeight;

Roster<Camera> cameras;

} // namespace

Camera* Camera::Main() {
    Camera* last = nullptr;
    cameras.ForEach([&](Camera& camera) { last = &camera; });
    return last;
}

Matrix4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().DrawnPosition());
}

Matrix4 Camera::ProjectionMatrix() const {
    const Vector2 half = HalfExtent() * nearPlane;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

std::optional<Vector2> Camera::WorldToScreen(Vector3 point) const {
    const Vector3 seen = glm::conjugate(Object().Rotation()) * (point - Object().DrawnPosition());
    // Written as a negation so that a NaN depth is turned away too; what passes can be divided by.
    if (!(seen.z > 0.0f)) return std::nullopt;
    return (Vector2(seen) / (HalfExtent() * seen.z) + 1.0f) * 0.5f * Screen::Size();
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector2 slope = (point / Screen::Size() * 2.0f - 1.0f) * HalfExtent();
    return {Object().DrawnPosition(), Object().Rotation() * glm::normalize(Vector3(slope, 1.0f))};
}

void Camera::UpdateAll(float delta) {
    VirtualCamera* live = VirtualCamera::UpdateAll(delta);
    cameras.ForEach([&](Camera& camera) {
        camera.Track(live, delta);
        camera._hasRun = true;
    });
}

// A step of zero advances neither blends nor damping. A camera that has taken no view yet is
// marked as not run, so its first view is a cut.
void Camera::PlaceNew() {
    VirtualCamera* live = VirtualCamera::UpdateAll(0.0f);
    cameras.ForEach([&](Camera& camera) {
        if (!camera._live) camera._hasRun = false;
        camera.Track(live, 0.0f);
    });
}

template <class Lens>
Camera::View Camera::ViewOf(const Lens& lens) {
    return {lens.Object().Position(), lens.Object().Rotation(), lens.fieldOfView};
}

void Camera::OnEnabled() {
    _hasRun = false;
    _blendTime = 0.0f;
    cameras.Join(*this, _seat);
}

void Camera::OnDisabled() {
    cameras.Leave(_seat);
}

// The order matters: IsBlending reads the old times and `_outgoing` takes the old `_live`, so both
// come before those fields are overwritten.
void Camera::BeginBlend(VirtualCamera& live) {
    // An interrupted blend goes on from the view it had reached.
    _outgoing = IsBlending() ? nullptr : _live;
    _blendStart = ViewOf(*this);
    _blendElapsed = 0.0f;
    _blendTime = _hasRun && _live ? live.blendTime : 0.0f;
    _live = live;
}

void Camera::Track(VirtualCamera* live, float delta) {
    if (!live) return;
    if (live != _live.Get()) BeginBlend(*live);

    View view = ViewOf(*live);
    _blendElapsed += delta;
    if (IsBlending()) {
        // A view that is being left may still move, so its end of the blend is read afresh each
        // frame.
        if (_outgoing) _blendStart = ViewOf(*_outgoing);
        // Eases in and out: 0.15 s into a blend of 0.6 s is a quarter of the time, but a share of
        // only 0.156.
        const float share = glm::smoothstep(0.0f, _blendTime, _blendElapsed);
        view = {Lerp(_blendStart.position, view.position, share),
                glm::slerp(_blendStart.rotation, view.rotation, share),
                Lerp(_blendStart.fieldOfView, view.fieldOfView, share)};
    }
    Object().SetPosition(view.position).SetRotation(view.rotation);
    fieldOfView = view.fieldOfView;
}

Vector2 Camera::HalfExtent() const {
    const float aspect = Screen::Size().x / Screen::Size().y;
    // At 9:32, half the reference aspect, the factor is 2: the height doubles and height * aspect
    // stays as wide as at the reference. Wider views keep the factor 1 and show more at the sides.
    const float height =
        std::tan(glm::radians(fieldOfView) * 0.5f) * std::max(1.0f, kReferenceAspect / aspect);
    return {height * aspect, height};
}

} // namespace Platform
