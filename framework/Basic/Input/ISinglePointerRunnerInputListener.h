#pragma once

#include "framework/Prelude.h"
#include "platform/Core/Math.h"

namespace Korvale::Common::Input {

/// Something that is steered by dragging one finger.
class ISinglePointerRunnerInputListener {
public:
    virtual ~ISinglePointerRunnerInputListener() = default;

    virtual void OnInputStart() = 0;
    /// In inches of screen from the press point, x to the right and y up.
    virtual void OnDrag(Vector2 cumulativeDrag) = 0;
    virtual void OnInputEnd() = 0;
};

} // namespace Korvale::Common::Input
