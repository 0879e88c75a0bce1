#pragma once

#include "platform/Text/TextLabel.h"
#include "tools/Prelude.h"

namespace Korvale::Tools {

/// Shows the mean frame rate and the longest frame of each half second of real time.
class FrameRateDisplay final : public Component {
public:
    /// Inactive until there is a first measurement to show.
    Ref<SceneObject> panel;
    Ref<TextLabel> label;

private:
    struct Sample {
        int frames = 0;
        float seconds = 0.0f;
        float longestFrame = 0.0f;
    };

    void OnEnabled() override;
    void OnFrame() override;

    Sample _sample;
};

} // namespace Korvale::Tools
