#pragma once

#include <string>

#include "framework/Prelude.h"
#include "platform/Text/TextLabel.h"

namespace Korvale::Varnel::Cheats {

/// The cheat menu's readout of the level in play. Each format has {0} for its value; indices count from 0.
class CheatCurrentLevelInfoHandler final : public Component {
public:
    Ref<TextLabel> currentLevelIndexText;
    std::string currentLevelIndexFormat;
    Ref<TextLabel> currentVirtualLevelIndexText;
    std::string currentVirtualLevelIndexFormat;
    Ref<TextLabel> currentLevelNameText;
    std::string currentLevelNameFormat;

    void UpdateInfoLabel();
};

} // namespace Korvale::Varnel::Cheats
