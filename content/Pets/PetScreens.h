#pragma once

#include "content/Level/LevelParts.h"

namespace Content {

/// The damage meter, the screens over the pet room, and their two flow states. The bottom bar adds
/// `LevelParts::petState` to the flow.
void AddPetScreens(LevelParts& level);

} // namespace Content
