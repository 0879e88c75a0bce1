#pragma once

#include "platform/Scene/SceneObject.h"

namespace Content {

/// The scene "AdsDemo": the simulated adverts and the analytics overlay, without the publisher's kit.
void BuildAdsDemoScene(Platform::SceneObject& scene);

} // namespace Content
