#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Scene/SceneObject.h"

/// What a player would see on the screens and could reach with a finger, for tests and tools.
namespace Platform::Inspection {

/// Where a press reaches an element, in screen pixels, or else why none does.
struct Reach {
    std::optional<Vector2> point;
    /// Such as "is hidden", "is off screen" or "is covered by Backdrop".
    std::string obstacle;
    /// False for a control that is switched off, or lies in a group that is: a press on it does nothing.
    bool isInteractable = true;
};

/// Every label's text that is on the view, without tags, from the lowest canvas up. Covered ones count.
std::vector<std::string> VisibleTexts();
/// The names of the interactable elements that a press can reach now. Scroll views are left out.
std::vector<std::string> TappableNames();

Reach FindReach(const SceneObject& object);
/// Of the first object with that name that can be reached. A name may be a path, such as "Row3/Buy".
Reach FindReach(std::string_view name);

/// Whether an element would take a press at that screen position.
bool IsOverUI(Vector2 screenPosition);

} // namespace Platform::Inspection
