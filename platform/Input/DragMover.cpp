#include "platform/Input/DragMover.h"

#include "platform/Scene/SceneObject.h"

namespace Platform {
namespace {

/// A ray that falls less steeply is taken to fall this much, so that it still meets the level far away.
constexpr float kLeastFall = 0.01f;

} // namespace

void DragMover::Grab(Vector3 point) {
    const Vector3 home = Object().Position();
    _hold = Hold{home, point - home, std::nullopt};
}

void DragMover::Follow(Ray ray) {
    if (!_hold) return;
    const float height = _hold->home.y + lift;
    const float distance = (ray.origin.y - height - _hold->grip.y) / std::max(-ray.direction.y, kLeastFall);
    Vector3 position = ray.PointAt(distance) - _hold->grip;
    position.y = height;
    _hold->carriedTo = limits ? glm::clamp(position, limits->min, limits->max) : position;
    Object().SetPosition(*_hold->carriedTo);
}

void DragMover::Cancel() {
    if (_hold) Object().SetPosition(_hold->home);
    Release();
}

// Undoes what else has moved the object in this frame, so that it stays under a resting finger.
void DragMover::OnLateFrame() {
    if (_hold) Object().SetPosition(_hold->carriedTo.value_or(_hold->home));
}

} // namespace Platform
