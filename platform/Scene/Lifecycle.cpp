/*
 * Takes scene objects and components from being built to being freed. A tree is built asleep, then
 * edited, then woken; `Refresh` compares what a component should be doing with what it does and
 * sends the notice for the difference. Running components hold seats in shared rosters, which the
 * frame methods walk. Destruction sends its callbacks and expires the handles first, then moves
 * the owners to the graveyard, and memory goes only in `FreeDestroyed`. Notices may call back into
 * this code, so the flags change before a callback runs.
 */
#include "platform/Scene/Lifecycle.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/Diagnostics/Guard.h"
#include "platform/Scene/Scenes.h"
#include "platform/Time/Scheduler.h"
#include "platform/Time/Time.h"

namespace Platform {

namespace {

struct Destruction {
    double dueTime;
    // Empty once it has been carried out, which is how `RunDueDestructions` knows what to drop.
    Callback<> destroy;
};

/// One for each of a component's seats.
std::array<Roster<Component>, 4> rosters;
std::vector<Destruction> destructions;
/// What was destroyed in this frame. Raw pointers to it stay good until it is freed.
std::vector<std::unique_ptr<Referable>> graveyard;
std::vector<Ref<SceneObject>> taggedObjects;

/// Visits a list of components while the visit may add or remove some.
template <class Visit>
void ForEachComponent(const std::vector<std::unique_ptr<Component>>& components, Visit visit) {
    for (std::size_t i = 0; i < components.size();) {
        Component* component = components[i].get();
        Guarded([&] { visit(*component); });
        // Moves on only if the slot still holds the visited component. If B removes itself from A,
        // B, C, then C slides into slot 1 and is visited next instead of being skipped.
        if (i < components.size() && components[i].get() == component) ++i;
    }
}

} // namespace

void Lifecycle::SendContact(Contact contact, SceneObject& receiver, Collider& other) {
    ForEachComponent(receiver._components, [&](Component& component) {
        if (!component._isCreated || component._isDying) return;
        switch (contact) {
            case Contact::Enter: return component.OnTriggerEnter(other);
            case Contact::Stay: return component.OnTriggerStay(other);
            case Contact::Exit: return component.OnTriggerExit(other);
        }
    });
}

bool Lifecycle::HearsStay(const SceneObject& object) {
    return std::ranges::any_of(
        object._components, [](const auto& component) { return component->Wants(Component::TriggerStay); });
}

void Lifecycle::RunFirstFrames() {
    Roster<Component>& pending = rosters[Component::FirstFrame];
    // A first frame may enable components that join this roster meanwhile, so the walk repeats
    // until nobody is waiting.
    while (pending.Size() > 0) {
        pending.ForEach([&](Component& component) {
            // Leaves its seat before the notice, so that an exception cannot keep it waiting
            // forever. `_hadFirstFrame` then stops `Refresh` from seating it here again.
            pending.Leave(component._seats[Component::FirstFrame]);
            component._hadFirstFrame = true;
            Guarded([&] { component.OnFirstFrame(); });
        });
    }
}

void Lifecycle::Run(Component::Interest interest, void (Component::*notice)()) {
    // Before every kind of step, so that a component enabled since the last one gets its first
    // frame ahead of this notice.
    RunFirstFrames();
    rosters[interest].ForEach([notice](Component& component) { Guarded([&] { (component.*notice)(); }); });
}

void Lifecycle::RunPhysicsSteps() {
    Run(Component::PhysicsStep, &Component::OnPhysicsStep);
}

void Lifecycle::RunFrames() {
    Run(Component::Frame, &Component::OnFrame);
}

void Lifecycle::RunLateFrames() {
    Run(Component::LateFrame, &Component::OnLateFrame);
}

Lifecycle::Components Lifecycle::AwakeComponents() {
    // A snapshot taken before the first callback. A component destroyed meanwhile stays in memory
    // in the graveyard, so callers can still test its `_isDying`.
    Components components = FindComponents<Component>();
    std::erase_if(components, [](const Component* component) { return !component->_isCreated; });
    return components;
}

void Lifecycle::SendFocus(bool hasFocus) {
    for (Component* component : AwakeComponents()) {
        if (!component->_isDying) Guarded([&] { component->OnFocusChanged(hasFocus); });
    }
}

void Lifecycle::SendQuit() {
    for (Component* component : AwakeComponents()) {
        if (!component->_isDying) Guarded([&] { component->OnQuit(); });
    }
}

void Lifecycle::SendChildrenChanged(SceneObject& parent) {
    if (!parent._isAwake) return;
    ForEachComponent(parent._components, [](Component& component) {
        if (component._isCreated && !component._isDying) component.OnChildrenChanged();
    });
}

std::unique_ptr<SceneObject> Lifecycle::BuildRoot(std::string name, const Template::Builder& build) {
    auto root = std::make_unique<SceneObject>(std::move(name));
    root->_isSceneRoot = true;
    // While this is set, `MarkAwake` keeps the whole tree asleep, so the builder can add
    // components without any of them being created.
    root->_isBeingBuilt = true;
    if (build) build(*root);
    return root;
}

void Lifecycle::WakeRoot(SceneObject& root) {
    // The whole tree is edited while still asleep; only then is the flag cleared and the tree
    // created and enabled.
    Edit(root);
    root._isBeingBuilt = false;
    Refresh(root);
}

void Lifecycle::DestroyRoot(SceneObject& root) {
    Dismantle(root);
}

void Lifecycle::Bury(std::unique_ptr<SceneObject> root) {
    graveyard.push_back(std::move(root));
}

SceneObject& Lifecycle::Adopt(SceneObject& parent, std::unique_ptr<SceneObject> child) {
    child->_parent = &parent;
    // The parent's list holds plain pointers but owns them: `Detach` hands ownership back, and the
    // parent's destructor deletes the rest.
    SceneObject& adopted = *parent._children.emplace_back(child.release());
    adopted.MarkMoved();
    // `Spawn` adopts an object before building it, and does the waking and the parent's notice
    // itself once the object is complete.
    if (adopted._isBeingBuilt) return adopted;

    Refresh(adopted);
    SendChildrenChanged(parent);
    return adopted;
}

std::unique_ptr<SceneObject> Lifecycle::Detach(SceneObject& object) {
    // Needs an object that has a parent. Clears both directions of the link before the caller gets
    // ownership.
    std::erase(std::exchange(object._parent, nullptr)->_children, &object);
    return std::unique_ptr<SceneObject>(&object);
}

SceneObject& Lifecycle::Spawn(const Template& recipe, SceneObject& parent, const Template::Builder& prepare) {
    auto fresh = std::make_unique<SceneObject>(recipe.Name());
    // Remembered so that `Instantiate` can later build a copy of this object from the same
    // template.
    fresh->_origin = recipe;
    fresh->_isBeingBuilt = true;
    SceneObject& object = Adopt(parent, std::move(fresh));
    try {
        recipe.Build(object);
        if (prepare) prepare(object);
    } catch (...) {
        // The half-built object was never awake, so its components were not created and do not
        // hear `OnDestroyed`.
        Destroy(object);
        throw;
    }

    // Inside a larger build the outer builder has yet to set its fields, so editing waits for that one.
    bool isNested = false;
    // Looks at all ancestors, not just the parent: the build in progress may be several levels up.
    // Its own `Edit` covers the whole subtree and so reaches this object later.
    for (const SceneObject* above = &parent; above; above = above->_parent) isNested |= above->_isBeingBuilt;
    if (!isNested) Edit(object);

    object._isBeingBuilt = false;
    Refresh(object);
    SendChildrenChanged(parent);
    return object;
}

void Lifecycle::Reparent(SceneObject& object, SceneObject& parent) {
    if (object._isDying || object._parent == &parent) return;
    if (parent.IsWithin(object)) throw std::invalid_argument("An object cannot be moved below itself");
    // A dying parent takes its children with it, so the object is destroyed now instead of
    // joining.
    if (parent._isDying) return Destroy(object);

    SceneObject& oldParent = *object._parent;
    // A copy, since the cached pose is recomputed once the object has moved.
    const SceneObject::Pose world = object.World();
    parent._children.push_back(Detach(object).release());
    object._parent = &parent;
    // The setters take world values and convert them through `_parent`, so the new parent must
    // already be in place.
    object.SetPosition(world.position).SetRotation(world.rotation);
    for (int axis = 0; axis < 3; ++axis) {
        const float parentScale = parent.WorldScale()[axis];
        // World scale 6 under a parent of scale 2 becomes local scale 3. On an axis where the
        // parent's scale is zero or not finite, the old local scale stays.
        if (std::isnormal(parentScale)) object._local.scale[axis] = world.scale[axis] / parentScale;
    }

    Refresh(object);
    SendChildrenChanged(oldParent);
    SendChildrenChanged(parent);
}

void Lifecycle::Edit(SceneObject& object) {
    for (Component* component : object.FindAllInChildren<Component>(Inactive::Include)) Edit(*component);
}

void Lifecycle::Edit(Component& component) {
    // The flag is exchanged before the call, so `OnEdited` runs once even if it leads back here.
    if (!component._isDying && !std::exchange(component._isEdited, true))
        Guarded([&] { component.OnEdited(); });
}

void Lifecycle::Create(Component& component) {
    Edit(component);
    // Checked again for each component, because an earlier one's `OnCreated` may have put the
    // object back to sleep. The rest are then created at the next waking.
    if (component._isCreated || component._isDying || !component._object->_isAwake) return;
    component._isCreated = true;
    Guarded([&] { component.OnCreated(); });
}

void Lifecycle::MarkAwake(SceneObject& object, bool isParentAwake, Components& affected) {
    const bool isAwake = isParentAwake && object._isActiveSelf && !object._isBeingBuilt && !object._isDying;
    // Children depend on this flag, so if it does not change, the subtree below is left alone.
    // Switching on an object below a sleeping parent ends here with nothing affected.
    if (object._isAwake == isAwake) return;
    object._isAwake = isAwake;
    for (const auto& component : object._components) affected.push_back(component.get());
    for (SceneObject* child : object._children) MarkAwake(*child, isAwake, affected);
}

// The flags of the whole subtree change first, so that every callback sees the final state and whatever it
// switches meanwhile is simply brought in line again.
void Lifecycle::Refresh(SceneObject& object) {
    Components affected;
    // An object without a parent wakes only if it is a scene's root.
    MarkAwake(object, object._parent ? object._parent->_isAwake : object._isSceneRoot, affected);
    const bool isWaking = object._isAwake;
    // Two passes: the affected components are all created before this call enables the first of
    // them, so `OnEnabled` can rely on its neighbours' `OnCreated`.
    for (Component* component : affected) {
        if (isWaking) {
            Create(*component);
        } else {
            // Only the object's falling asleep stops routines. Disabling one component goes
            // straight to the other `Refresh`, which leaves them running.
            component->StopAllRoutines();
        }
    }
    for (Component* component : affected) Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
    static_assert(rosters.size() == Component::kRosterCount);
    const bool shouldRun =
        component._isSwitchedOn && component._isCreated && !component._isDying && component._object->_isAwake;
    // Makes repeated calls harmless: `OnEnabled` and `OnDisabled` strictly alternate, however
    // often the switches are flipped.
    if (component._isRunning == shouldRun) return;
    component._isRunning = shouldRun;

    // An interest's number is also the index of its roster and seat. `TriggerStay` and `Moved` lie
    // beyond the count and have no roster.
    for (int interest = 0; interest < Component::kRosterCount; ++interest) {
        // A component disabled before its first frame gives up this seat and gets it back when
        // enabled; after the first frame it stays out.
        const bool isOver = interest == Component::FirstFrame && component._hadFirstFrame;
        if (shouldRun && component.Wants(interest) && !isOver) {
            rosters[interest].Join(component, component._seats[interest]);
        } else {
            rosters[interest].Leave(component._seats[interest]);
        }
    }
    Guarded([&] { shouldRun ? component.OnEnabled() : component.OnDisabled(); });
}

void Lifecycle::Attached(Component& component) {
    // On a sleeping object nothing happens yet; the `Refresh` that wakes it will create the
    // component.
    if (!component._object->_isAwake) return;
    Create(component);
    Refresh(component);
}

void Lifecycle::Dismantle(SceneObject& object) {
    // With the whole subtree marked, `Refresh` puts it to sleep at once, so running components
    // hear `OnDisabled` before any `OnDestroyed` is sent below.
    object.ForEachInSubtree(Inactive::Include, [](SceneObject& doomed) { doomed._isDying = true; });
    Refresh(object);
    for (Component* component : object.FindAllInChildren<Component>(Inactive::Include)) Dismantle(*component);

    object.ForEachInSubtree(Inactive::Include, [](SceneObject& doomed) {
        // Marked a second time because the callbacks above may have added objects since the first
        // walk.
        doomed._isDying = true;
        doomed.Expire();
        for (const auto& component : doomed._components) component->Expire();
    });
}

bool Lifecycle::Dismantle(Component& component) {
    // Lets a component that is destroyed again from its own callbacks go through this once.
    if (std::exchange(component._isDying, true)) return false;
    Refresh(component);
    if (component._isCreated) Guarded([&] { component.OnDestroyed(); });
    return true;
}

void Lifecycle::Destroy(SceneObject& object) {
    if (object._isDying) return;
    if (object._isSceneRoot)
        throw std::invalid_argument("A scene's root goes only when the scene is unloaded");
    Dismantle(object);
    // Fetched before `Detach` clears the link. The parent is told last, when its list no longer
    // holds the object.
    SceneObject& parent = *object._parent;
    graveyard.push_back(Detach(object));
    SendChildrenChanged(parent);
}

void Lifecycle::Destroy(Component& component) {
    if (!Dismantle(component)) return;
    component.Expire();
    auto& components = component._object->_components;
    const auto owner = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Moved to the graveyard rather than deleted, since one of this component's own methods may be
    // on the stack.
    graveyard.push_back(std::move(*owner));
    components.erase(owner);
}

void Lifecycle::DestroyLater(Callback<> destroy, float delay) {
    destructions.push_back({Time::Now() + delay, std::move(destroy)});
}

void Lifecycle::RunDueDestructions() {
    // By index, since a destruction may ask for more.
    for (std::size_t i = 0; i < destructions.size(); ++i) {
        if (!Scheduler::IsDue(destructions[i].dueTime, Time::Now())) continue;
        // The action is moved out before it runs, because it may add to the list and so move the
        // entries in memory. The emptied entry is erased below, even if the action threw.
        Guarded(std::exchange(destructions[i].destroy, nullptr));
    }
    std::erase_if(destructions, [](const Destruction& destruction) { return !destruction.destroy; });
}

void Lifecycle::FreeDestroyed() {
    // The scheduler takes its turn while the destroyed owners are still in memory.
    Scheduler::Sweep();
    graveyard.clear();
}

void Lifecycle::Tagged(SceneObject& object) {
    // Stale handles are cleared out only when the list would otherwise have to grow, which keeps
    // tagging cheap and preserves the order.
    if (taggedObjects.size() == taggedObjects.capacity()) std::erase(taggedObjects, nullptr);
    taggedObjects.emplace_back(object);
}

std::span<const Ref<SceneObject>> Lifecycle::TaggedObjects() {
    return taggedObjects;
}

} // namespace Platform
