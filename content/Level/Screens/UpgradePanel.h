#pragma once

#include "content/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

/// The four upgrade cards, above the bottom bar's strip. Each is named after its stat, such as
/// "DamageUpgrade". On the first level it scales itself to nothing.
SceneObject& AddUpgradePanel(SceneObject& screen);

} // namespace Content
