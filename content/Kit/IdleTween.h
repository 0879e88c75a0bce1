#pragma once

#include <functional>
#include <utility>

#include "content/Prelude.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/TweenAnimation.h"

namespace Content::Kit {

/// A tween on that object, which waits until it is played.
inline TweenAnimation& AddIdleTween(SceneObject& object, std::function<Tween(SceneObject&)> create) {
    auto& animation = object.Add<TweenAnimation>();
    animation.autoPlay = false;
    animation.create = std::move(create);
    return animation;
}

} // namespace Content::Kit
