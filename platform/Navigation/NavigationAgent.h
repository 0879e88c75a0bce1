#pragma once

#include "platform/Navigation/NavigationSurface.h"

namespace Platform {

/// Walks its object over a navigation surface to a destination, facing its way and stepping around other
/// agents, or stopping short of one that stands there. While something else moves the object, as a finger
/// does, it lets go; then it walks on from there.
class NavigationAgent final : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8.0f;
    /// Degrees a second.
    float angularSpeed = 360.0f;
    /// It has arrived when this much of its way is left.
    float stoppingDistance = 0.05f;
    /// The room that it leaves to other agents.
    float radius = 0.4f;
    /// It keeps its destination but does not walk.
    bool isStopped = false;

    /// Whether it is enabled and found a surface within reach when it was enabled, warped or sent somewhere.
    bool IsOnMesh() const { return _surface && _surface->IsActiveAndEnabled(); }
    /// Heads for the walkable point nearest to `point`, until it is disabled or warped. Returns false, and
    /// does nothing, when it is disabled or no surface is within reach.
    bool SetDestination(Vector3 point);
    /// Along its way; 0 without one.
    float RemainingDistance() const;
    /// Puts it on the walkable point nearest to `point`. Returns false when none is within reach.
    bool Warp(Vector3 point);

    /// For the engine.
    static void UpdateAll(float delta);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool Attach();
    void Plan();
    void Update(float delta);
    Vector3 Walk(Vector3 position, float delta);
    bool IsGoalTaken(Vector3 position) const;
    Vector3 Sidestep(Vector3 position, Vector3 heading) const;

    Ref<NavigationSurface> _surface;
    std::optional<Vector3> _destination;
    /// The next one last.
    std::vector<Vector3> _corners;
    /// Units a second, along the way and toward the floor.
    float _pace = 0.0f;
    float _fall = 0.0f;
    /// Where it left the object, to notice that something else has moved it.
    Vector3 _leftAt;
    Roster<NavigationAgent>::Seat _seat;
};

} // namespace Platform
