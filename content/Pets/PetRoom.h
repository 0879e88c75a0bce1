#pragma once

#include "content/Level/LevelParts.h"

namespace Content {

/// The garden far behind the start of the track, with the managers of pets and hearts and the two views on
/// it. Only its managers and its navigation mesh are awake until `LevelParts::petRoom` is activated.
void AddPetRoom(LevelParts& level);

/// The place beside the character where the deployed pet runs.
void AddPetHolder(LevelParts& level);

} // namespace Content
