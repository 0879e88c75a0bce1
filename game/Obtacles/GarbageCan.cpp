#include "game/Obtacles/GarbageCan.h"

#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {
namespace {

constexpr float kDebrisLifetime = 5.0f;

} // namespace

void GarbageCan::OnChildrenChanged() {
    if (Object().ChildCount() > 0) Destroy(*Object().Children().back(), kDebrisLifetime);
}

} // namespace Korvale::Game
