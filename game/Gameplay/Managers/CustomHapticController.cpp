/*
 * Hands this object's settings to `AudioHapticManager`: all four values for a continuous
 * vibration, otherwise the preset alone.
 */
#include "game/Gameplay/Managers/CustomHapticController.h"

#include "game/Gameplay/Managers/AudioHapticManager.h"

namespace Korvale::Game {

void CustomHapticController::PlayHaptic() const {
    if (hapticPlayType == HapticPlayType::Continuous) {
        AudioHapticManager::PlayContinuousHaptic(presetType, amplitude, freq, duration);
    } else {
        AudioHapticManager::PlayPresetHaptic(presetType);
    }
}

} // namespace Korvale::Game
