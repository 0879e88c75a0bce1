#pragma once

#include "platform/Scene/SceneObject.h"

namespace Content {

/// Adds the publisher's kit: the advert policy and every integration with an outside service. It outlives
/// its scene and starts the services as it wakes, so it belongs in a scene that is loaded once.
Platform::SceneObject& AddPublisherKit(Platform::SceneObject& scene);

} // namespace Content
