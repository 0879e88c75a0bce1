#pragma once

#include "framework/Basic/Input/SinglePointerRunnerInputHandler.h"

namespace Korvale::Common::Input::Demo::Drag {

/// Shows how a drag is used: its object eases sideways after the finger, between two limits.
class RunnerController final : public Component, public ISinglePointerRunnerInputListener {
public:
    Ref<SinglePointerRunnerInputHandler> singlePointerRunnerInputHandler;
    /// World units for each inch of drag.
    float inputSensitivity = 5.5f;
    float lerpSpeed = 12.0f;
    /// The least and the greatest x.
    Vector2 platformLimits{-4.5f, 4.5f};

    void OnInputStart() override;
    void OnDrag(Vector2 cumulativeDrag) override;
    void OnInputEnd() override {}

    /// From now on a drag of `dragX` stands for the position `posX`.
    void UpdatePivots(float posX, float dragX);

private:
    void OnCreated() override;
    void OnFrame() override;

    float _pivotPosX = 0.0f;
    float _pivotDragX = 0.0f;
    float _targetPosX = 0.0f;
};

} // namespace Korvale::Common::Input::Demo::Drag
