#pragma once

#include "content/Level/LevelParts.h"
#include "content/Prelude.h"

namespace Content {

/// A won level's money, and the multiplier with the buttons "Multiply" and "NoThanks".
void AddSuccessScreen(LevelParts& level);

/// What went wrong, and the button "Retry".
void AddFailScreen(LevelParts& level);

} // namespace Content
