/*
 * Shows a state handed in by the caller as a text and a colour. New texts reach the label only at
 * the next `SetDisplayValue`.
 */
#include "framework/Packages/TalvaneCheats/ToggleCheatButton.h"

#include "platform/UI/Image.h"

namespace Korvale::Varnel::Cheats {

void ToggleCheatButton::SetTexts(std::string newOnText, std::string newOffText) {
    onText = std::move(newOnText);
    offText = std::move(newOffText);
}

void ToggleCheatButton::SetDisplayValue(bool isOn) {
    buttonText->SetText(isOn ? onText : offText);
    button->Object().Get<Image>().color = isOn ? onColor : offColor;
}

} // namespace Korvale::Varnel::Cheats
