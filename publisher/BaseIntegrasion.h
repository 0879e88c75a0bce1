#pragma once

#include "platform/Scene/Component.h"
#include "publisher/PellodorSDKSettings.h"

namespace PellodorSDK {

/// The base of the components that each connect the game to one outside service.
class BaseIntegrasion : public Component {
public:
    /// Loaded at first use. Without settings, a component does not start its client.
    const PellodorSDKSettings* Settings() {
        if (!_settings) _settings = PellodorSDKSettings::Load();
        return _settings;
    }

protected:
    /// One group of the settings, or null without them.
    template <class Group>
    const Group* SettingsGroup(Group PellodorSDKSettings::*group) {
        const PellodorSDKSettings* settings = Settings();
        return settings ? &(settings->*group) : nullptr;
    }

private:
    const PellodorSDKSettings* _settings = nullptr;
};

} // namespace PellodorSDK
