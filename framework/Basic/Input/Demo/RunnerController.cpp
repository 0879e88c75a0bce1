/*
 * Turns the cumulative drag into a target x inside the limits, and every frame moves the object
 * part of the way there.
 */
#include "framework/Basic/Input/Demo/RunnerController.h"

#include "platform/Scene/SceneObject.h"
#include "platform/Time/Time.h"

namespace Korvale::Common::Input::Demo::Drag {

void RunnerController::OnInputStart() {
    UpdatePivots(Object().Position().x, 0.0f);
}

void RunnerController::OnDrag(Vector2 cumulativeDrag) {
    // With both pivots at 0 and the default settings, a drag of 1 inch gives 5.5, which is cut to
    // 4.5 and becomes the new pivot; dragging back to 0.8 then gives 4.5 - 0.2 * 5.5 = 3.4.
    const float candidate = _pivotPosX + (cumulativeDrag.x - _pivotDragX) * inputSensitivity;
    _targetPosX = candidate < platformLimits.x ? platformLimits.x : std::min(candidate, platformLimits.y);
    // Pivoting at the edge lets a drag back take effect at once, however far the finger went past it.
    if (_targetPosX != candidate) UpdatePivots(_targetPosX, cumulativeDrag.x);
}

void RunnerController::UpdatePivots(float posX, float dragX) {
    _pivotPosX = posX;
    _pivotDragX = dragX;
}

void RunnerController::OnCreated() {
    // Without this the object would slide towards x = 0 before the first drag.
    _targetPosX = Object().Position().x;
    singlePointerRunnerInputHandler->AddListener(this);
}

void RunnerController::OnFrame() {
    Vector3 position = Object().Position();
    position.x = Lerp(position.x, _targetPosX, lerpSpeed * Time::Delta());
    Object().SetPosition(position);
}

} // namespace Korvale::Common::Input::Demo::Drag
