/*
 * Keeps the check mark in step on every call, but tells listeners only of a real change.
 */
#include "platform/UI/Toggle.h"

#include <utility>

namespace Platform {

void Toggle::SetOn(bool isOn) {
    if (checkMark) checkMark->SetActive(isOn);
    if (std::exchange(_isOn, isOn) != isOn) onValueChanged(isOn);
}

void Toggle::OnClick(const PointerEvent& /*eventData*/) {
    if (sound) Audio::Play(sound);
    SetOn(!_isOn);
}

} // namespace Platform
