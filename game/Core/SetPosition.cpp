/*
 * Each frame, writes the object's position back with every locked axis taken from `lockedPos` and
 * every free axis left as it was.
 */
#include "game/Core/SetPosition.h"

#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

void SetPosition::OnFrame() {
    const Vector3 current = Object().Position();
    Object().SetPosition({isXFree ? current.x : lockedPos.x, isYFree ? current.y : lockedPos.y,
                          isZFree ? current.z : lockedPos.z});
}

} // namespace Korvale::Game
