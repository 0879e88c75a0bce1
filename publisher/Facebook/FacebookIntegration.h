#pragma once

#include "publisher/BaseIntegrasion.h"

namespace PellodorSDK {

/// Starts the social network's kit and tells it that the game was launched.
class FacebookIntegration final : public BaseIntegrasion {
public:
    static constexpr int BOOT_STEP_NO_FB_INIT = 2;

    void InitCallback();
    void OnHide(bool /*isGameShown*/) {}

private:
    void OnFirstFrame() override;
};

} // namespace PellodorSDK
