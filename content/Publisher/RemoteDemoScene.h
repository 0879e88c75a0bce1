#pragma once

#include "platform/Scene/SceneObject.h"

namespace Content {

/// The scene "RemoteDemo": the publisher's kit alone, with a label that follows a remote value.
void BuildRemoteDemoScene(Platform::SceneObject& scene);

} // namespace Content
