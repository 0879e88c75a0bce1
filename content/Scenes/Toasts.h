#pragma once

#include "content/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

/// The place where messages appear. It outlives its scene, because a message may be sent just as the next
/// level is asked for.
void AddToasts(SceneObject& root);

} // namespace Content
