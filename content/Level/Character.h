#pragma once


namespace Content {

/// The runner with its shooter, its hands and the figure of the boss cinematic.
void AddCharacter(LevelParts& level);

} // namespace Content
