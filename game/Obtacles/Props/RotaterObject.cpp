/*
 * Spins the platform and places the children recorded on the first frame around a circle.
 */
#include "game/Obtacles/Props/RotaterObject.h"

#include <cmath>

#include "platform/Time/Time.h"

namespace Korvale::Game {

void RotaterObject::OnFirstFrame() {
    for (int index = 0; SceneObject * child : Object().Children())
        ChildWithIndices.push_back({index++, child});
}

void RotaterObject::OnFrame() {
    platform->Rotate(kUp * (platformRotationSpeed * Time::Delta()));
    // Wrapped to one turn before narrowing to float, so the angle keeps its precision in long
    // sessions.
    const auto turned = static_cast<float>(std::fmod(rotationSpeed * Time::Now(), 360.0));
    for (const auto& [index, child] : ChildWithIndices) {
        if (!child) continue;
        // Four children stand at 0, 90, 180 and 270 degrees. A lost child still counts, so its gap
        // stays open.
        const float place = 360.0f * static_cast<float>(index) / static_cast<float>(ChildWithIndices.size());
        const Vector3 point = AngleAxis(turned + place, kUp) * (kRight * radius);
        child->SetLocalPosition({point.x, child->LocalPosition().y, point.z});
    }
}

} // namespace Korvale::Game
