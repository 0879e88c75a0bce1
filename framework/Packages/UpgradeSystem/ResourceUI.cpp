/*
 * Shows a resource's amount as text and animates each change. OnEnabled writes the current value
 * and listens for changes; OnResourceChanged then moves the counter if a point is set, rewrites
 * the text and punches the icon.
 */
#include "framework/Packages/UpgradeSystem/ResourceUI.h"

#include "platform/Text/Format.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Varnel::UpgradeSystem::UI {
namespace {

constexpr float kPunchDuration = 1.0f;

} // namespace

void ResourceUI::SetValue(float value) {
    resourceText->SetText(resource->IsInfinity() ? INFINITY_SYMBOL : Format(resourceFormat, value));
    _currentValueOnText = value;
}

void ResourceUI::OnResourceChanged() {
    const float value = resource->GetValue();
    if (animationOnEarnPoint) {
        // With the default times the trip takes 1 + 2 + 1 = 4 seconds. A change before the first
        // frame has no stored home yet and uses the current position.
        Tweens::StartSequence(*this)
            .Append(Tweens::Move(Object(), animationOnEarnPoint->Position(), fadeInDuration))
            .AppendInterval(countDuration)
            .Append(Tweens::Move(Object(), _initialPosition.value_or(Object().Position()), fadeInDuration));
    }
    SetValue(value);
    // A punch still running is left to finish, so quick changes do not stack the scaling.
    if (!_punch.IsActive()) {
        const Vector3 punch{punchScaleDifference, punchScaleDifference, 0.0f};
        _punch = Tweens::PunchScale(*resourceIcon, punch, kPunchDuration, 1, 0.0f);
    }
    _previousValue = value;
}

void ResourceUI::OnEnabled() {
    SetValue(resource->GetValue());
    resource->onResourceChanged.Add(this, &ResourceUI::OnResourceChanged);
}

void ResourceUI::OnFirstFrame() {
    _initialPosition = Object().Position();
}

void ResourceUI::OnDisabled() {
    if (resource) resource->onResourceChanged.Remove(this, &ResourceUI::OnResourceChanged);
}

} // namespace Korvale::Varnel::UpgradeSystem::UI
