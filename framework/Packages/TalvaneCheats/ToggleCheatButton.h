#pragma once

#include <string>

#include "framework/Prelude.h"
#include "platform/Text/TextLabel.h"
#include "platform/UI/Button.h"

namespace Korvale::Varnel::Cheats {

/// The look of a button with two states. Whoever listens to the button keeps the state.
class ToggleCheatButton final : public Component {
public:
    std::string onText;
    std::string offText;
    Color onColor = Color::Hex(0x00FF00);
    Color offColor = Color::Hex(0xFF0000);
    Ref<TextLabel> buttonText;
    /// The image on its object takes the colour.
    Ref<Button> button;

    void SetTexts(std::string newOnText, std::string newOffText);
    void SetDisplayValue(bool isOn);
};

} // namespace Korvale::Varnel::Cheats
