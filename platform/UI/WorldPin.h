#pragma once

#include "platform/Scene/Component.h"
#include "platform/UI/RectTransform.h"

namespace Platform {

/// Keeps a screen element where the main camera sees this object, at this object's local scale.
class WorldPin final : public Component {
public:
    Ref<RectTransform> element;

private:
    void OnLateFrame() override;
};

} // namespace Platform
