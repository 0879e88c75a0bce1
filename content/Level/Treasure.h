#pragma once

#include "content/Prelude.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Template.h"

namespace Content {

/// A place with a plain and a seasonal chest, 0.5 above the road, for the rows behind the finish line.
Template ChestTemplate();

/// Fills a track piece that stands on the road with one chest. Running into it fails the level.
void BuildLoneChest(SceneObject& piece, int health);

/// A coin worth that much, hovering about its object's position, which should be about 1 above the road.
/// It has a kinematic rigid body.
void BuildCoin(SceneObject& coin, int value);
Template CoinTemplate(int value);

} // namespace Content
