#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Varnel::Common {

enum class RotateAxis { x, y, z };

/// Spins its object about one of its own axes.
class RotateAround final : public Component {
public:
    RotateAxis rotateAxis = RotateAxis::x;
    /// Degrees a frame, not a second.
    float rotateSpeed = 0.0f;

private:
    void OnFrame() override;
};

} // namespace Korvale::Varnel::Common
