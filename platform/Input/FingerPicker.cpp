/*
 * Follows one finger from press to release and turns it into selecting, carrying and dropping an
 * object. `OnPointer` casts the finger's ray and passes the press to `Select`, moves to the
 * object's `DragMover`, and the end to `Drop` or `Cancel`. `_selected` is the state they share:
 * while it is set, other fingers are ignored. Listeners may change it, so it is checked again
 * after they run.
 */
#include "platform/Input/FingerPicker.h"

#include <utility>

#include "platform/Cameras/Camera.h"
#include "platform/Input/DragMover.h"
#include "platform/Input/DropArea.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/Physics.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/Pointers.h"

namespace Platform {
namespace {

constexpr float kReach = 200.0f;
/// The search for a drop area starts this far above the object, which may stand inside the area.
constexpr float kDropHeight = 20.0f;

} // namespace

void FingerPicker::OnEnabled() {
    Pointers::OnUnclaimed().Add(this, &FingerPicker::OnPointer);
}

void FingerPicker::OnDisabled() {
    Pointers::OnUnclaimed().Remove(this, &FingerPicker::OnPointer);
    // Comes after unsubscribing, and ends a drag that is still under way.
    Cancel();
}

void FingerPicker::OnPointer(const PointerInput& pointer) {
    const Camera* camera = Camera::Main();
    if (!camera) return Cancel();
    const Ray ray = camera->ScreenPointToRay(pointer.position);

    if (!_selected) {
        if (pointer.phase == PointerInput::Phase::Down) Select(pointer, ray);
    } else if (pointer.pointerId != _pointerId) {
        return;
    } else if (pointer.isCancelled) {
        Cancel();
    } else if (pointer.phase == PointerInput::Phase::Up) {
        Drop(pointer);
    } else if (auto* mover = _selected->Object().FindEnabled<DragMover>()) {
        mover->Follow(ray);
    }
}

void FingerPicker::Select(const PointerInput& pointer, Ray ray) {
    // Hits without an enabled `FingerSelectable` are passed over, so they do not block one further
    // along.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, kReach, layers)) {
        _selected = hit.collider->Object().FindEnabled<FingerSelectable>();
        if (!_selected) continue;
        _pointerId = pointer.pointerId;
        // Before looking for the mover, which a listener may switch on.
        _selected->onSelected();
        // Checks again, since a listener that disables this picker empties `_selected` through
        // `Cancel`.
        if (auto* mover = _selected ? _selected->Object().FindEnabled<DragMover>() : nullptr) {
            mover->Grab(hit.point);
        }
        return;
    }
}

void FingerPicker::Drop(const PointerInput& pointer) {
    // Cleared before any listener runs: if one disables this picker, `Cancel` finds nothing and
    // does not put the object back.
    const Ref<FingerSelectable> selected = std::exchange(_selected, nullptr);
    SceneObject& object = selected->Object();
    // The mover lets go first, or its late frame would undo a position that a listener sets.
    if (auto* mover = object.Find<DragMover>()) mover->Release();
    selected->onDeselected();
    if (!selected || !object.FindEnabled<Droppable>()) return;

    // Starting 20 above the object with a reach of 200, the search ends 180 below it. Colliders
    // without a drop area, such as the object's own, are skipped, and the first area found takes
    // the drop.
    const Ray down{object.Position() + kUp * kDropHeight, -kUp};
    for (const RaycastHit& hit : Physics::RaycastAll(down, kReach, layers)) {
        if (const auto* area = hit.collider->Object().FindEnabled<DropArea>()) {
            return area->onDropped(object, pointer);
        }
    }
}

// Does nothing without a selection, so it may be called at any time. Listeners hear the
// deselection, but no drop area is asked.
void FingerPicker::Cancel() {
    const Ref<FingerSelectable> selected = std::exchange(_selected, nullptr);
    if (!selected) return;
    if (auto* mover = selected->Object().Find<DragMover>()) mover->Cancel();
    selected->onDeselected();
}

} // namespace Platform
