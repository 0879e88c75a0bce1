#pragma once

#include "game/Prelude.h"
#include "platform/Core/Callback.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// The place of the tracking-consent prompt. No supported device asks for consent, so it stays hidden.
class IosSupportStart final : public Component {
public:
    bool userAuthorizedCheck = false;
    Ref<SceneObject> trackingRequestCanvasGO;
    Callback<bool> onTrackingConsent;
    bool waitingForUserATTConsent = false;

    void ShowNativeATTrackingRequestDialog() { trackingRequestCanvasGO->SetActive(false); }

private:
    void OnEnabled() override;
    void OnFirstFrame() override { trackingRequestCanvasGO->SetActive(false); }
    void OnFocusChanged(bool hasFocus) override;
    void OnDisabled() override;
};

} // namespace Korvale::Game
