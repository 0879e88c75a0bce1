#pragma once

#include "content/Level/LevelParts.h"
#include "content/Prelude.h"

namespace Content {

/// The eye and its six views. The builders of what a view shows give it its target.
void AddCameras(LevelParts& level);

} // namespace Content
