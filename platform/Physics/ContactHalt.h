#pragma once

#include "platform/Physics/ColliderIndex.h"

namespace Platform {

/// Puts a flying body back to the point of its step at which it touched something, while that is heard.
class ContactHalt {
public:
    ContactHalt(const Proxy& proxy, float share);

    /// Lets the body finish its step. Returns false instead when the listeners have stopped it, turned it or
    /// put it elsewhere: then it never went the rest of its way.
    bool Resume() const;

private:
    const Proxy& _proxy;
    Ref<RigidBody> _body;
    float _share;
    Vector3 _stepEnd;
    Vector3 _haltedAt;
    Vector3 _velocity;
};

} // namespace Platform
