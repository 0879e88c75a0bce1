#pragma once

#include "platform/Scene/SceneObject.h"

/// The engine's side of `Scenes`.
namespace Platform::SceneLoader {

/// The root that new objects join: the active scene's, or the survivors' before any scene is loaded.
SceneObject& ActiveRoot();

/// Replaces the loaded scenes now. Throws what the scene's builder throws.
void LoadNow(int buildIndex);
/// Carries out the loads and unloads asked for during the frame.
void RunRequests();
/// Whether a scene that was asked for could not be built.
bool HasFailed();
/// Destroys every object, survivors last, and forgets the build's scenes.
void Shutdown();

} // namespace Platform::SceneLoader
