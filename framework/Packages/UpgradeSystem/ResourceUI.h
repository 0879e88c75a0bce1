#pragma once

#include <optional>
#include <string>

#include "framework/Packages/UpgradeSystem/UpgradeResource.h"
#include "framework/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Text/TextLabel.h"
#include "platform/Tween/Tween.h"

namespace Korvale::Varnel::UpgradeSystem::UI {

/// A counter that shows a resource, and makes a show of each change.
class ResourceUI final : public Component {
public:
    static constexpr char INFINITY_SYMBOL[] = "infinite";

    std::string resourceFormat = "{0}";
    float countDuration = 2.0f;
    float fadeInDuration = 1.0f;
    float punchScaleDifference = 0.2f;
    Ref<UpgradeResource> resource;
    Ref<TextLabel> resourceText;
    /// When set, the counter visits this point at each change. It must share the counter's parent and
    /// anchors.
    Ref<SceneObject> animationOnEarnPoint;
    Ref<SceneObject> resourceIcon;

    void SetValue(float value);
    void OnResourceChanged();

    float CurrentValueOnText() const { return _currentValueOnText; }
    float PreviousValue() const { return _previousValue; }

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

    float _currentValueOnText = 0.0f;
    float _previousValue = 0.0f;
    std::optional<Vector3> _initialPosition;
    Tween _punch;
};

} // namespace Korvale::Varnel::UpgradeSystem::UI
