#pragma once

#include "platform/Engine/Application.h"

namespace App {

/// Plays the game until it is closed and returns the exit status. A failure is one sentence on standard
/// error.
int Launch(int argc, char** argv, Platform::Flavour build);

} // namespace App
