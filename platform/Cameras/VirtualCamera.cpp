/*
 * Moves the enabled virtual cameras toward their targets and picks the one that Camera shows.
 * Those that are not picked move as well, so a switch finds them already in place.
 */
#include "platform/Cameras/VirtualCamera.h"

namespace Platform {

namespace {

Roster<VirtualCamera> virtualCameras;

} // namespace

VirtualCamera* VirtualCamera::UpdateAll(float delta) {
    VirtualCamera* live = nullptr;
    virtualCameras.ForEach([&](VirtualCamera& camera) {
        camera.Update(delta);
        if (!live || camera.priority > live->priority) live = &camera;
    });
    return live;
}

void VirtualCamera::OnEnabled() {
    _hasRun = false;
    virtualCameras.Join(*this, _seat);
}

void VirtualCamera::OnDisabled() {
    virtualCameras.Leave(_seat);
}

void VirtualCamera::Update(float delta) {
    if (follow) {
        Vector3 position = follow->DrawnPosition() + followOffset;
        const Vector3 lag = Object().Position() - position;
        for (int axis = 0; axis < 3; ++axis) {
            if (_hasRun && damping[axis] > 0.0f && std::isfinite(lag[axis])) {
                // The decay depends on the time passed and not on the number of frames: with a
                // damping of 0.5, half a second leaves about 37% of the lag.
                position[axis] += lag[axis] * std::exp(-delta / damping[axis]);
            }
        }
        Object().SetPosition(position);
    }
    if (lookAt) Object().LookAt(lookAt->DrawnPosition());
    _hasRun |= delta > 0.0f;
}

} // namespace Platform
