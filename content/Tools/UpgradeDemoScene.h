#pragma once

#include "platform/Scene/SceneObject.h"

namespace Content {

/// The scene "UpgradeDemo": a cart to drive about, whose steering, size and speed the upgrade kit sells.
void BuildUpgradeDemoScene(Platform::SceneObject& root);

} // namespace Content
