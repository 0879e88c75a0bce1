/*
 * Draws the banner switch's remote value on the screen. The value is read anew on every frame, so
 * a newly activated one shows without a restart. Without settings the component disables itself,
 * so it does not repeat the check.
 */
#pragma once

#include "platform/Text/Format.h"
#include "platform/UI/ImmediateLabel.h"
#include "publisher/BaseIntegrasion.h"

namespace PellodorSDK {

/// A developer's label that shows one typed remote value as it stands.
class RemoteConfigTest final : public BaseIntegrasion {
private:
    void OnFrame() override {
        const PellodorSDKSettings* settings = Settings();
        if (!settings) {
            SetEnabled(false);
            return;
        }
        const bool areBannersEnabled = settings->m_MaxSettings.EnableBannersRemoteConfig.Value();
        ImmediateLabel::Show({.area = {{50.0f, 50.0f}, {2000.0f, 100.0f}},
                              .text = Format("enable_banner : {0}", areBannersEnabled),
                              .fontSize = 48.0f});
    }
};

} // namespace PellodorSDK
