#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/Core/Callback.h"
#include "platform/Scene/SceneObject.h"

namespace Platform {

/// The platform's own way of taking objects and components through their lives. Not for the game.
class Lifecycle {
public:
    enum class Contact { Enter, Stay, Exit };

    static void SendContact(Contact contact, SceneObject& receiver, Collider& other);
    /// Whether any component of the object overrides `OnTriggerStay`.
    static bool HearsStay(const SceneObject& object);

    static void RunFirstFrames();
    static void RunPhysicsSteps();
    static void RunFrames();
    static void RunLateFrames();
    static void SendFocus(bool hasFocus);
    static void SendQuit();

    /// A scene's hidden root, built but asleep.
    static std::unique_ptr<SceneObject> BuildRoot(std::string name, const Template::Builder& build);
    static void WakeRoot(SceneObject& root);
    static void DestroyRoot(SceneObject& root);
    /// Keeps a destroyed root's memory until the end of the frame.
    static void Bury(std::unique_ptr<SceneObject> root);

    static SceneObject& Adopt(SceneObject& parent, std::unique_ptr<SceneObject> child);
    /// Builds a child, lets `prepare` adjust it, and wakes it if its parent is awake.
    static SceneObject& Spawn(const Template& recipe, SceneObject& parent, const Template::Builder& prepare);
    static void Reparent(SceneObject& object, SceneObject& parent);
    /// Brings a subtree in line with its switches.
    static void Refresh(SceneObject& object);
    static void Refresh(Component& component);
    static void Attached(Component& component);

    static void Destroy(SceneObject& object);
    static void Destroy(Component& component);
    static void DestroyLater(Callback<> destroy, float delay);
    static void RunDueDestructions();
    /// Frees what was destroyed. No callback may be on the stack.
    static void FreeDestroyed();

    static void Tagged(SceneObject& object);
    /// Every object that has a tag, in the order they got it.
    static std::span<const Ref<SceneObject>> TaggedObjects();

private:
    using Components = std::vector<Component*>;

    static void Edit(SceneObject& object);
    static void Edit(Component& component);
    static void Create(Component& component);
    static void MarkAwake(SceneObject& object, bool isParentAwake, Components& affected);
    static void Dismantle(SceneObject& object);
    /// False when that had already begun.
    static bool Dismantle(Component& component);
    static void SendChildrenChanged(SceneObject& parent);
    static std::unique_ptr<SceneObject> Detach(SceneObject& object);
    static Components AwakeComponents();
    static void Run(Component::Interest interest, void (Component::*notice)());
};

} // namespace Platform
