#include "platform/Physics/ContactHalt.h"

namespace Platform {

namespace {

/// A target that gives way by less than this is still where the step's other shots hit it.
constexpr float kNudge = 0.5f;

} // namespace

ContactHalt::ContactHalt(const Proxy& proxy, float share) : _proxy(proxy), _body(proxy.body), _share(share) {
    if (!_body) return;
    SceneObject& object = _body->Object();
    _stepEnd = object.Position();
    if (_body->_travel != Vector3()) object.SetPosition(_stepEnd - _body->_travel * (1.0f - share));
    _haltedAt = object.Position();
    _velocity = _body->_velocity;
}

bool ContactHalt::Resume() const {
    if (!_body) return true;
    SceneObject& object = _body->Object();
    const bool isMoved = object.Position() != _haltedAt;
    if (_body->_travel == Vector3()) return glm::distance(object.Position(), _haltedAt) < kNudge;

    if (isMoved || _proxy.id == 0 || _body->_velocity != _velocity) {
        _body->_travel *= isMoved ? 0.0f : _share;
        return false;
    }
    object.SetPosition(_stepEnd);
    return true;
}

} // namespace Platform
