#pragma once

#include "platform/Core/Roster.h"
#include "platform/Scene/Component.h"
#include "platform/UI/RectTransform.h"

namespace Platform {

/// Keeps a screen element where the main camera sees this object, at this object's local scale.
///
/// Pins with a `footprint` keep those apart, so that labels over things that crowd together stay readable:
/// where two would meet, the one that stands higher on the screen moves the least way that clears it, above
/// or beside the other and below the `headroom`, and drifts back as room is made.
class WorldPin final : public Component {
public:
    Ref<RectTransform> element;
    /// Within `element`: the part that must stay clear of the other pins' footprints.
    Ref<RectTransform> footprint;
    /// Reference pixels at the top of the view that a footprint keeps out of to clear another, where
    /// something covers them.
    float headroom = 0.0f;
    /// The active children of this element cover the view, and a footprint keeps clear of them too.
    Ref<SceneObject> covers;

    /// In screen pixels: how far it stands from its place to keep clear.
    Vector2 Shift() const { return _shift; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    std::optional<Vector2> SeenAt() const;
    void Place();
    static void KeepApart();

    Vector2 _shift{0.0f};
    Roster<WorldPin>::Seat _seat;
};

} // namespace Platform
