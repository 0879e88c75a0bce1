#pragma once

#include "publisher/PellodorSDK.h"

namespace PellodorSDK {

/// Asks for the banner once, whatever the policy's switch says, and removes its object.
class BannerStarter final : public Component {
private:
    void OnCreated() override {
        PellodorSDK::Instance().ShowBanner();
        Destroy(Object());
    }
};

} // namespace PellodorSDK
