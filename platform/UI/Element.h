#pragma once

#include <functional>
#include <optional>

#include "platform/Core/Color.h"
#include "platform/Scene/SceneObject.h"

namespace Platform {

/// An object below a canvas as it stands now, with all that its ancestors do to it. Drawing, pressing and
/// measuring all go by this, so they cannot disagree. Not to be kept.
struct Element {
    const SceneObject* object = nullptr;
    /// Its rectangle around its pivot, in reference pixels.
    Rect rect;
    /// From the space of `rect` to screen pixels.
    glm::mat2 basis{1.0f};
    Vector2 origin;
    /// What the masks leave of the view, in screen pixels.
    Rect clip;
    Color tint;
    float grayscale = 0.0f;
    bool blocksPointer = true;
    bool isInteractable = true;

    /// Also for an inactive object.
    static Element Of(const SceneObject& object);
    /// Visits the active elements of every enabled canvas in the order they are drawn.
    static void ForEach(const std::function<void(const Element&)>& visit);
    /// The topmost one that takes a press at that screen position.
    static std::optional<Element> At(Vector2 screenPosition);

    Vector2 ToScreen(Vector2 local) const { return origin + basis * local; }
    /// Zero while the element is scaled to nothing.
    Vector2 ToLocal(Vector2 screenPosition) const;
    Rect ScreenRect() const;
    /// The part of `ScreenRect` that the view and the masks show.
    Rect VisibleRect() const;
    /// Scaled to nothing.
    bool IsCollapsed() const;
    bool Contains(Vector2 screenPosition) const;
    /// Whether a press on it goes no further down.
    bool TakesPresses() const;
    /// The enabled components that hear a press on it: those of the nearest object at or above it with any.
    std::vector<Ref<Component>> Handlers() const;
};

} // namespace Platform
