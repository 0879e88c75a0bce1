#pragma once

#include <string>

#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Text/TextLabel.h"
#include "platform/UI/Slider.h"

namespace Korvale::Game {

/// The label of a gate, an obstacle, a treadmill or a chest. Its direct children tagged "Positive" and
/// "Negative" are shown by the sign of the value.
class CollideableVisualController final : public Component {
public:
    Ref<TextLabel> headerText;
    Ref<TextLabel> valueText;
    Ref<TextLabel> increaseRateText;
    Color increasingColor{0.0f, 1.0f, 0.0f, 1.0f};
    Color decreasingColor{1.0f, 0.0f, 0.0f, 1.0f};
    Ref<Slider> slider;

    void OnDoorChange(const std::string& header, float value, float increaseRate);
    void OnDoorHealthChange(float value);
    void OnObstacleHealthChange(float health);
    void OnObstacleDamage(float health, float percentage);
    void UpdateSliderIfNotNull(float percentage);
    void ChangeValueWithoutSign(float value);
    void HideValueText();
    void HandleVisualChange(float score);
};

} // namespace Korvale::Game
