#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "game/Prelude.h"
#include "platform/Text/TextLabel.h"
#include "platform/UI/ParticleImage.h"

namespace Korvale::Game {

/// The heart panel: the hearts that are held, that wait, and that come each hour. It announces a collection
/// or a refund when the flying hearts have landed, and then plays its object's tween animation.
class HearthMetaUI final : public Component {
public:
    Ref<ParticleImage> refundHeartCollectParticle;
    Ref<ParticleImage> collectHeartCollectParticle;
    Ref<TextLabel> metaText;
    Ref<TextLabel> notCollectedYetText;
    Ref<TextLabel> generationPerHourText;

    void UpdateUI();
    void OnMetaChange() { UpdateUI(); }
    void OnParticleFinished();

private:
    void OnEnabled() override;
    void OnFirstFrame() override { UpdateUI(); }
    void OnDisabled() override;

    Routine CountWaitingHearts();

    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
