#pragma once

#include "content/Prelude.h"
#include "game/LiquidSystem/PotionFreeHandler.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

/// Adds a bottle that shots cannot reach, and returns the handler on it that fills it.
PotionFreeHandler& AddCaptiveBottle(SceneObject& parent);

} // namespace Content
