/*
 * Turns the object a fixed step each frame; the order of `axes` must match that of `RotateAxis`.
 */
#include "framework/Basic/RotateAround.h"

#include <array>

#include "platform/Scene/SceneObject.h"

namespace Korvale::Varnel::Common {

void RotateAround::OnFrame() {
    const std::array axes{kRight, kUp, kForward};
    Object().Rotate(axes.at(static_cast<std::size_t>(rotateAxis)) * rotateSpeed);
}

} // namespace Korvale::Varnel::Common
