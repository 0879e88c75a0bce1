#pragma once

#include "framework/DebugMenu/CornerGesture.h"

namespace Korvale::Varnel::Common {

/// The corner gesture that opens the debug menu. A player's build never creates it.
class DebugMenuSecretTrigger final : public CornerGesture {
public:
    // The names of the template resources. A project's override takes the place of the menu.
    static constexpr char kTriggerTemplate[] = "DebugMenuSecretTrigger";
    static constexpr char kMenuTemplate[] = "DebugMenu";
    static constexpr char kMenuOverrideTemplate[] = "DebugMenuOverride";
    static constexpr float kDefaultRadius = 100.0f;

    DebugMenuSecretTrigger() { radius = kDefaultRadius; }

    /// The start-up hook for after the first scene has loaded.
    static void CreateInDevelopmentBuild();
    static void OpenDebugMenu();

private:
    void OnCreated() override;
    void OnGesture() override;
};

} // namespace Korvale::Varnel::Common
