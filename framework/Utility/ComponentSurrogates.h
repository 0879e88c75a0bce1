#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/Singleton.h"

namespace Korvale::Varnel::Common::inline Utility {

/// Runs routines for plain objects until the process ends.
class GlobalComponentSurrogate final : public GlobalSingleton<GlobalComponentSurrogate> {};

/// Runs routines for plain objects until its scene is unloaded.
class SceneComponentSurrogate final : public SceneSingleton<SceneComponentSurrogate> {};

} // namespace Korvale::Varnel::Common::inline Utility
