#pragma once

#include "content/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

/// How far the hidden gestures reach from the two top corners, in reference pixels. No button stands there.
inline constexpr float kGestureRadius = 56.0f;

/// Registers the debug menu's templates and, in a development build, starts watching for its gesture.
void StartDebugMenu();

/// The cheat menu's gesture and the frame-rate panel, which outlive the scene. The menu itself is built only
/// when it is first opened.
void AddCheats(SceneObject& root);

/// Makes the gestures' corners of that screen swallow taps, where the first would otherwise start the run.
void AddGestureCorners(SceneObject& screen);

} // namespace Content
