#pragma once

#include <string>

#include "content/Kit/Kit.h"
#include "content/Prelude.h"
#include "platform/Core/Callback.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

// What the pages and the offers between the runs are put together from.

/// A page's background, whose pattern drifts, with its title in the top bar. Returns the room between the
/// two bars.
SceneObject& AddMetaPage(SceneObject& parent, std::string title, Color color);

/// A prize of that size, afloat on turning rays. Returns its picture.
Image& AddShowcase(SceneObject& parent, const Kit::Place& place, Sprite prize);

/// A rounded window on a showcase, which cuts its rays off.
SceneObject& AddStage(SceneObject& parent, const Kit::Place& place, Color color = Kit::kDusk);

/// A canvas above the pop-ups. Returns what showers it with confetti, to a fanfare.
Callback<> AddCelebration(SceneObject& parent);

} // namespace Content
