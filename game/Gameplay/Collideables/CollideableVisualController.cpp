/*
 * Writes values into whichever labels and slider are set, and shows the tagged children that match
 * the sign. Gate values are printed with a sign, obstacle health without one. Parts left unset are
 * skipped, so the same component serves objects with different labels.
 */
#include "game/Gameplay/Collideables/CollideableVisualController.h"

#include "framework/Utility/Extensions.h"
#include "game/Core/ObjectLists.h"
#include "game/Core/Tags.h"
#include "game/Core/TransformObjectExtension.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Text/Format.h"

namespace Korvale::Game {
namespace {

void ShowChildrenWithTag(SceneObject& object, std::string_view tag, bool isShown) {
    if (const auto children = TransformObjectExtension::GetChildrenWithTag(object, tag))
        SetAllActive(*children, isShown);
}

} // namespace

void CollideableVisualController::OnDoorChange(const std::string& header, float value, float increaseRate) {
    if (headerText) headerText->SetText(header);
    if (increaseRateText) {
        increaseRateText->SetText(Extensions::ToNumberWithSign(increaseRate));
        // Only a step that works against the value is coloured. A value of -20 with a step of 5
        // multiplies to -100 and gets increasingColor, while 20 with a step of 5 stays white, as
        // does a value of 0.
        const Color againstValue = increaseRate > 0.0f ? increasingColor : decreasingColor;
        increaseRateText->color = value * increaseRate >= 0.0f ? kWhite : againstValue;
    }
    OnDoorHealthChange(value);
}

void CollideableVisualController::OnDoorHealthChange(float value) {
    if (valueText) valueText->SetText(Extensions::ToNumberWithSign(value));
    HandleVisualChange(value);
}

void CollideableVisualController::OnObstacleHealthChange(float health) {
    ChangeValueWithoutSign(health);
    HandleVisualChange(health);
}

// Unlike OnObstacleHealthChange, this moves the slider and leaves the tagged children alone.
void CollideableVisualController::OnObstacleDamage(float health, float percentage) {
    ChangeValueWithoutSign(health);
    UpdateSliderIfNotNull(percentage);
}

void CollideableVisualController::UpdateSliderIfNotNull(float percentage) {
    if (slider) slider->SetValue(percentage);
}

void CollideableVisualController::ChangeValueWithoutSign(float value) {
    if (valueText) valueText->SetText(ToText(value));
}

void CollideableVisualController::HideValueText() {
    if (valueText) valueText->Object().SetActive(false);
}

// Zero counts as positive, so the two groups are never shown together.
void CollideableVisualController::HandleVisualChange(float score) {
    ShowChildrenWithTag(Object(), Tags::kPositive, score >= 0.0f);
    ShowChildrenWithTag(Object(), Tags::kNegative, score < 0.0f);
}

} // namespace Korvale::Game
