#include "platform/Navigation/NavigationAgent.h"

namespace Platform {

namespace {

/// An agent walks back onto a surface from this far off.
constexpr float kReach = 10.0f;
/// Of one that was lifted and let go.
constexpr float kFallAcceleration = 30.0f;
/// A way's first corner this near is where the agent already stands.
constexpr float kUnderfoot = 0.05f;
/// Times the room that two agents need: how far one stops from another that stands on its goal.
constexpr float kPoliteDistance = 1.2f;

Roster<NavigationAgent> agents;

Vector3 Level(Vector3 vector) {
    return {vector.x, 0.0f, vector.z};
}

} // namespace

bool NavigationAgent::SetDestination(Vector3 point) {
    if (!Attach()) return false;
    _destination = point;
    Plan();
    return true;
}

float NavigationAgent::RemainingDistance() const {
    float distance = 0.0f;
    Vector3 position = Object().Position();
    for (auto corner = _corners.rbegin(); corner != _corners.rend(); ++corner) {
        distance += glm::length(Level(*corner - std::exchange(position, *corner)));
    }
    return distance;
}

bool NavigationAgent::Warp(Vector3 point) {
    const auto nearest = Navigation::NearestPoint(point, kReach);
    if (!nearest) return false;
    _leftAt = Object().SetPosition(*nearest).Position();
    _destination.reset();
    _corners.clear();
    Attach();
    return true;
}

void NavigationAgent::UpdateAll(float delta) {
    agents.ForEach([delta](NavigationAgent& agent) { agent.Update(delta); });
}

void NavigationAgent::OnEnabled() {
    agents.Join(*this, _seat);
    _leftAt = Object().Position();
    Attach();
}

void NavigationAgent::OnDisabled() {
    agents.Leave(_seat);
    _surface = nullptr;
    _destination.reset();
    _corners.clear();
    _pace = 0.0f;
}

bool NavigationAgent::Attach() {
    // One that is about to be enabled with its object may already be given its first destination.
    const bool isOn = IsEnabled() && Object().IsActiveInHierarchy();
    _surface = isOn ? NavigationSurface::Nearest(Object().Position(), kReach) : nullptr;
    return static_cast<bool>(_surface);
}

void NavigationAgent::Plan() {
    _corners.clear();
    if (!_surface) return;
    const Vector3 position = Object().Position();
    _corners = _surface->Mesh()->FindPath(position, _destination.value_or(position));
    std::ranges::reverse(_corners);
    if (_corners.size() > 1 && glm::length(Level(_corners.back() - position)) < kUnderfoot)
        _corners.pop_back();
}

void NavigationAgent::Update(float delta) {
    const Vector3 position = Object().Position();
    if (position != std::exchange(_leftAt, position)) {
        _pace = _fall = 0.0f;
        Attach();
        return Plan();
    }
    if (!IsOnMesh() || isStopped || _corners.empty() || delta <= 0.0f) return;

    Vector3 next = Walk(position, delta);
    if (const auto ground = _surface->Mesh()->NearestPoint(next, kReach)) {
        next.y = MoveTowards(position.y, ground->y, (_pace + _fall) * delta);
        _fall = next.y == ground->y ? 0.0f : _fall + kFallAcceleration * delta;
        if (next.y == ground->y && _pace == 0.0f && RemainingDistance() <= stoppingDistance) _corners.clear();
    }
    _leftAt = Object().SetPosition(next).Position();
}

Vector3 NavigationAgent::Walk(Vector3 position, float delta) {
    if (IsGoalTaken(position)) _corners = {position};
    const float remaining = RemainingDistance();
    if (remaining <= stoppingDistance) {
        _pace = 0.0f;
        return position;
    }
    const float brakingLimit = std::sqrt(2.0f * acceleration * remaining);
    _pace = std::max(0.0f, std::min({_pace + acceleration * delta, speed, brakingLimit}));
    const float stride = _pace * delta;
    while (_corners.size() > 1 && glm::length(Level(_corners.back() - position)) <= stride)
        _corners.pop_back();

    const Vector3 ahead = Level(_corners.back() - position);
    const Vector3 heading = Normalized(ahead);
    if (heading == Vector3()) return position + ahead;
    Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(heading), angularSpeed * delta));

    const Vector3 next = position + heading * std::min(stride, glm::length(ahead));
    // So close to a corner or the goal it goes straight, or it would circle an agent that stands there.
    const Vector3 aside = glm::length(ahead) > 2.0f * radius ? Sidestep(position, heading) : Vector3();
    if (aside == Vector3()) return next;
    // From beside its way, the straight line to the next corner may leave the mesh.
    Object().SetPosition(_surface->Mesh()->NearestPoint(next + aside * stride, radius).value_or(next));
    Plan();
    return Object().Position();
}

bool NavigationAgent::IsGoalTaken(Vector3 position) const {
    bool isTaken = false;
    agents.ForEach([&](const NavigationAgent& other) {
        const Vector3 there = other.Object().Position();
        const float room = radius + other.radius;
        const float apart = glm::distance(there, position);
        // One that is too close already walks on, or two on one spot would never part.
        isTaken |= &other != this && other._corners.empty() &&
                   glm::distance(there, _corners.front()) < room && apart > room &&
                   apart < room * kPoliteDistance;
    });
    return isTaken;
}

Vector3 NavigationAgent::Sidestep(Vector3 position, Vector3 heading) const {
    const Vector3 right = glm::cross(kUp, heading);
    float push = 0.0f;
    agents.ForEach([&](const NavigationAgent& other) {
        const Vector3 apart = other.Object().Position() - position;
        const float room = radius + other.radius;
        const float along = glm::dot(apart, heading);
        const float across = glm::dot(apart, right);
        if (&other == this || along <= 0.0f || glm::length(apart) > 2.0f * room || std::abs(across) > room)
            return;
        push += across > 0.0f ? -1.0f : 1.0f;
    });
    return right * std::clamp(push, -1.0f, 1.0f);
}

} // namespace Platform
