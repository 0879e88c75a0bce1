#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/Core/Ref.h"
#include "platform/Core/Roster.h"
#include "platform/Time/Job.h"
#include "platform/Time/Routine.h"

namespace Platform {

class Collider;
class SceneObject;

/// One behaviour of a scene object. It overrides the notices it cares about, usually privately, and costs
/// nothing for the others. An exception that leaves a notice is logged and ends that notice only.
class Component : public Referable {
public:
    /// Not available in the constructor.
    SceneObject& Object() const { return *_object; }

    /// The component's own switch.
    bool IsEnabled() const { return _isSwitchedOn; }
    void SetEnabled(bool isEnabled);
    /// True between `OnEnabled` and `OnDisabled`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Runs the routine to its first wait. It stops when the object is deactivated or destroyed, but not
    /// when only this component is disabled. On an inactive object nothing starts.
    Job StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls after scaled seconds, at the earliest in the next frame. Only destruction cancels by itself.
    Job CallAfter(float delay, std::function<void()> action);
    Job CallRepeating(float delay, float interval, std::function<void()> action);
    void CancelCalls();

protected:
    /// Once on a freshly built subtree, inactive objects included, before anything in it is created.
    virtual void OnEdited() {}
    /// When the object first becomes active in the hierarchy, even if this component is disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first `OnPhysicsStep` or `OnFrame`.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    /// Contacts reach every created component of the object, disabled ones too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    /// The world pose changed for the first time since it was last read. Only take note of it here.
    virtual void OnMoved() {}
    virtual void OnChildrenChanged() {}
    /// These two reach every created component of an active object.
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnQuit() {}
    virtual void OnDisabled() {}
    /// Only a component that was created hears this. Handles go stale after the whole subtree has heard it.
    virtual void OnDestroyed() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    /// The notices that are frequent enough to be sent only to those who override them.
    enum Interest : std::uint8_t { FirstFrame, PhysicsStep, Frame, LateFrame, TriggerStay, Moved };
    static constexpr int kRosterCount = LateFrame + 1;

    // A notice that `T` overrides is either out of reach from here or a member of another class.
    template <class T>
    static constexpr std::uint8_t InterestsOf() {
        using Plain = void (Component::*)();
        using Contact = void (Component::*)(Collider&);
        const bool inherits[] = {
            (requires { Plain{&T::OnFirstFrame}; }),    (requires { Plain{&T::OnPhysicsStep}; }),
            (requires { Plain{&T::OnFrame}; }),         (requires { Plain{&T::OnLateFrame}; }),
            (requires { Contact{&T::OnTriggerStay}; }), (requires { Plain{&T::OnMoved}; }),
        };
        std::uint8_t interests = 0;
        for (int i = 0; i <= Moved; ++i) interests |= inherits[i] ? 0U : 1U << i;
        return interests;
    }

    bool Wants(int interest) const { return ((_interests >> interest) & 1U) != 0; }

    SceneObject* _object = nullptr;
    std::array<Roster<Component>::Seat, kRosterCount> _seats;
    std::uint8_t _interests = 0;
    bool _isSwitchedOn = true;
    bool _isEdited = false;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _hadFirstFrame = false;
    bool _isDying = false;
    bool _hasRoutines = false;
};

} // namespace Platform
