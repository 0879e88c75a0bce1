#pragma once

#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Text/TextLabel.h"

namespace Korvale::Game {

/// The countdown to the seasonal event's end.
class ChristmasTimerUI final : public Component {
public:
    Ref<TextLabel> dateText;

    void UpdateDateDisplay();

private:
    void OnFrame() override { UpdateDateDisplay(); }
};

} // namespace Korvale::Game
