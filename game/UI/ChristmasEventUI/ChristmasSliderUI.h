#pragma once

#include "game/CustomEventSystem/ChristmasEventManager.h"
#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Text/TextLabel.h"
#include "platform/UI/Slider.h"

namespace Korvale::Game {

/// The pass's level, and the way from the last gift reached to the next.
class ChristmasSliderUI final : public Component {
public:
    Ref<Slider> slider;
    Ref<TextLabel> amountSlashRemainingText;
    Ref<TextLabel> battlePassLevelText;

    void UpdateSlider();

private:
    void OnCreated() override { ceManager = ChristmasEventManager::Instance(); }
    void OnEnabled() override;
    void OnFirstFrame() override { UpdateSlider(); }
    void OnDisabled() override;

    Ref<ChristmasEventManager> ceManager;
};

} // namespace Korvale::Game
