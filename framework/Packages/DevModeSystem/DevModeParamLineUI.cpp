/*
 * Shows one parameter and passes an edited value on through `onValueSaved`; the listener does the
 * storing.
 */
#include "framework/Packages/DevModeSystem/DevModeParamLineUI.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/Text/Format.h"

namespace Korvale::Varnel::DevModeSystem {

void DevModeParamLineUI::DisplayValue(std::string name, float paramValue) {
    // Kept because the save event has to say which parameter it is for.
    paramName = std::move(name);
    paramNameText->SetText(paramName);
    paramValueInputField->SetText(ToText(paramValue));
}

void DevModeParamLineUI::OnSaveButtonClicked() {
    const std::string& text = paramValueInputField->Text();
    const std::optional<float> value = ParseFloat(text, Culture::Current());
    // Leaves before the event is raised, so listeners keep the last good value.
    if (!value) throw std::invalid_argument(fmt::format("{}: \"{}\" is not a number", paramName, text));
    onValueSaved(paramName, *value);
}

} // namespace Korvale::Varnel::DevModeSystem
