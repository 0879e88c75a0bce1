#pragma once

#include "framework/Prelude.h"
#include "platform/Input/Input.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Time/Time.h"

namespace Korvale::Varnel::Common {

/// An icon that spins while something loads.
class LoadingIcon final : public Component {
public:
    /// Degrees a second.
    float rotationSpeed = -60.0f;

    void Display() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

private:
    void OnFrame() override {
        Object().Rotate(kForward * rotationSpeed * Time::Delta());
        if (Platform::Input::WasKeyPressed("l")) Display();
    }
};

} // namespace Korvale::Varnel::Common
