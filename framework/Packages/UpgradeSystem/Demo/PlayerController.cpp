/*
 * Turns a pointer drag into a heading for the cart, applied on each frame while the drag is long
 * enough.
 */
#include "framework/Packages/UpgradeSystem/Demo/PlayerController.h"

namespace Korvale::Varnel::UpgradeSystem::Demo {

void PlayerController::OnDrag(const PointerEvent& eventData) {
    const Vector2 drag = eventData.position - eventData.pressPosition;
    _direction = Normalized({drag.x, 0.0f, drag.y});
    // With axis at 10, a drag of (6, 8) is exactly 10 long and does not count.
    _hasInput = glm::length(drag) > axis;
}

void PlayerController::OnFrame() {
    if (_hasInput) player->MoveInDirection(_direction);
}

} // namespace Korvale::Varnel::UpgradeSystem::Demo
