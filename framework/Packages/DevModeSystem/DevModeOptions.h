#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/Packages/DevModeSystem/IRemoteConfig.h"
#include "framework/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Varnel::DevModeSystem {

/// The dev-mode panel: named decimals that a developer edits on the device, kept in the preference store.
class DevModeOptions final : public Component, public IRemoteConfig {
public:
    static constexpr char PARAM_SAVE_PREFIX[] = "param_";

    /// In display order.
    std::vector<std::string> parameterNames;
    /// One for each name.
    std::vector<float> defaultValues;
    /// Builds an object with a `DevModeParamLineUI`.
    Template entryLineTemplate;
    Ref<SceneObject> entryLinesParent;

    void LoadValues();
    void InitUI();

    float GetValue(const std::string& paramName) const override { return parameterDictionary.at(paramName); }
    void SetValue(const std::string& paramName, float value) override;
    void OnValueSaved(const std::string& paramName, float value) { SetValue(paramName, value); }

private:
    void OnCreated() override { LoadValues(); }
    void OnFirstFrame() override { InitUI(); }

    std::map<std::string, float> parameterDictionary;
};

} // namespace Korvale::Varnel::DevModeSystem
