#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Varnel::Cheats {

/// Marks the frame-rate panel: hidden at first, kept across scene loads and found on the interface bus.
/// Another component on its object does the measuring.
class FpsCounterMenu final : public Component {
private:
    void OnCreated() override;
    void OnFirstFrame() override;
};

} // namespace Korvale::Varnel::Cheats
