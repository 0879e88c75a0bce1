/*
 * Flips the stored sound and vibration switches and applies each at once to its icon and its
 * output level. On creation it fills in missing settings and applies both, so the player's last
 * choice holds from the start.
 */
#include "game/Gameplay/Managers/AudioHapticManager.h"

#include "platform/Audio/Sound.h"
#include "platform/Scene/Scenes.h"

namespace Korvale::Game {

void AudioHapticManager::OnMuteButtonClicked() {
    _isMuted.SetValue(!_isMuted.Value());
    ApplySound();
}

void AudioHapticManager::OnHapticButtonClicked() {
    _isHapticTurnedOff.SetValue(!_isHapticTurnedOff.Value());
    ApplyVibration();
}

void AudioHapticManager::PlayPresetHaptic(HapticPreset preset) {
    Haptics::PlayPreset(preset);
}

void AudioHapticManager::PlayContinuousHaptic(HapticPreset preset, float amplitude, float freq,
                                              float duration) {
    // Set before the vibration starts, so that the fallback is already in place for it.
    Haptics::SetFallbackPreset(preset);
    Haptics::PlayConstant(amplitude, freq, duration);
}

void AudioHapticManager::OnCreated() {
    // Has to come before `ApplyVibration`, which sets the level on this receiver.
    _hapticReceiver = FindComponent<HapticReceiver>();
    if (!_isMuted.HasValue()) _isMuted.SetValue(false);
    // Until the player first chooses, sound is on and vibration is off.
    if (!_isHapticTurnedOff.HasValue()) _isHapticTurnedOff.SetValue(true);
    ApplySound();
    ApplyVibration();
}

void AudioHapticManager::OnEnabled() {
    _subscriptions.Add(this, &AudioHapticManager::OnHaptic);
}

void AudioHapticManager::OnHaptic(Sender, const HapticEvent& event) {
    if (!_isHapticTurnedOff.Value()) PlayPresetHaptic(event.preset);
}

void AudioHapticManager::ApplySound() {
    mutedImage->SetActive(_isMuted.Value());
    Audio::SetGlobalVolume(_isMuted.Value() ? 0.0f : 1.0f);
}

void AudioHapticManager::ApplyVibration() {
    hapticTurnedOffImage->SetActive(_isHapticTurnedOff.Value());
    _hapticReceiver->SetOutputLevel(_isHapticTurnedOff.Value() ? 0.0f : 1.0f);
}

} // namespace Korvale::Game
