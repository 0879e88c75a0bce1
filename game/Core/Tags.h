#pragma once

#include "game/Prelude.h"

namespace Korvale::Game::Tags {

inline constexpr char kPlayer[] = "Player";
/// The character's collider that treadmills feel.
inline constexpr char kTreadmillCollider[] = "TreadmillCollider";
/// The children of a track label that show while its value is a gain, and while it is a loss.
inline constexpr char kPositive[] = "Positive";
inline constexpr char kNegative[] = "Negative";
/// A firework battery, which its own rockets do not hit.
inline constexpr char kSplitter[] = "Splitter";
/// The child of a cauldron that bottles head for.
inline constexpr char kCauldron[] = "Cauldron";
/// An element as large as the screen, for pages to take their size from.
inline constexpr char kCanvasScreen[] = "CanvasScreen";

} // namespace Korvale::Game::Tags
