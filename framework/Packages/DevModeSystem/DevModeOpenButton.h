#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Varnel::DevModeSystem {

/// Counts the taps on an invisible button, and reveals the dev-mode panel after a quick series of them.
class DevModeOpenButton final : public Component {
public:
    int nClickToActivate = 5;
    /// The longest pause within a series, in scaled seconds.
    float interClickTimeout = 1.0f;
    Ref<SceneObject> hiddenUIToActivate;

    void OnHiddenButtonClicked();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    int nClick = 0;
    float clickTimeCounter = 0.0f;
};

} // namespace Korvale::Varnel::DevModeSystem
