#pragma once

#include "platform/Scene/Component.h"

namespace Platform {

/// Prepares the common letters, and the shipped models, effects and animations, a few in each frame, so that
/// a scene which has time to spare does it rather than a level's load or a page's first showing. What it has
/// not reached is prepared when first used.
class ArtPreloader final : public Component {
private:
    void OnFirstFrame() override;

    Routine Preload();
};

} // namespace Platform
