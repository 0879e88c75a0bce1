/*
 * Loads each named value from the preference store on creation, then builds one editable line for
 * each in the first frame. A saved line comes back through `OnValueSaved` to `SetValue`, which
 * updates memory and store together.
 */
#include "framework/Packages/DevModeSystem/DevModeOptions.h"

#include "framework/Packages/DevModeSystem/DevModeParamLineUI.h"
#include "platform/Storage/Prefs.h"

namespace Korvale::Varnel::DevModeSystem {

void DevModeOptions::LoadValues() {
    for (std::size_t index = 0; index < parameterNames.size(); ++index) {
        const std::string& name = parameterNames[index];
        // The default counts only while nothing is stored. A name without a default makes `at`
        // throw, even if a value is stored.
        parameterDictionary[name] = Prefs::GetFloat(PARAM_SAVE_PREFIX + name, defaultValues.at(index));
    }
}

void DevModeOptions::InitUI() {
    for (const std::string& name : parameterNames) {
        SceneObject& object = Instantiate(entryLineTemplate, entryLinesParent.Get()).SetName(name);
        auto& line = object.Get<DevModeParamLineUI>();
        line.DisplayValue(name, GetValue(name));
        line.onValueSaved.Add(this, &DevModeOptions::OnValueSaved);
    }
}

void DevModeOptions::SetValue(const std::string& paramName, float value) {
    parameterDictionary[paramName] = value;
    Prefs::SetFloat(PARAM_SAVE_PREFIX + paramName, value);
}

} // namespace Korvale::Varnel::DevModeSystem
