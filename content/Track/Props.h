#pragma once

#include "content/Prelude.h"
#include "game/Obtacles/Props/MoneyDropper.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

/// Lets an object toss coins of that value from a point above it.
MoneyDropper& AddMoneyDropper(SceneObject& object, int coinValue);

} // namespace Content
