#pragma once

#include <string>

#include "framework/Prelude.h"
#include "platform/UI/InputField.h"

namespace Korvale::Varnel::DevModeSystem {

/// One line of the dev-mode panel: a parameter's name and a field for its value.
class DevModeParamLineUI final : public Component {
public:
    Ref<TextLabel> paramNameText;
    Ref<InputField> paramValueInputField;
    Event<const std::string&, float> onValueSaved;

    void DisplayValue(std::string name, float paramValue);
    /// Throws `std::invalid_argument`, and saves nothing, when the field holds no number.
    void OnSaveButtonClicked();

private:
    std::string paramName;
};

} // namespace Korvale::Varnel::DevModeSystem
