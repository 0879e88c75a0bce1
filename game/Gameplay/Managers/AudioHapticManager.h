#pragma once

#include "framework/EventBus/EventChannel.h"
#include "framework/EventBus/Subscriptions.h"
#include "framework/PrefsUtils/PrefsEntry.h"
#include "game/Events/HapticEvent.h"
#include "game/Prelude.h"
#include "platform/Audio/Haptics.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// The player's two switches, sound and vibration. It also plays the vibrations that the run asks for.
class AudioHapticManager final : public Component {
public:
    /// Shown while that switch is off.
    Ref<SceneObject> mutedImage;
    Ref<SceneObject> hapticTurnedOffImage;

    void OnMuteButtonClicked();
    void OnHapticButtonClicked();

    /// Neither asks the switch, which silences them through the receiver's output level.
    static void PlayPresetHaptic(HapticPreset preset);
    static void PlayContinuousHaptic(HapticPreset preset, float amplitude, float freq, float duration);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void OnHaptic(Sender sender, const HapticEvent& event);
    void ApplySound();
    void ApplyVibration();

    Ref<HapticReceiver> _hapticReceiver;
    PrefsEntryBool _isMuted{"IsMuted"};
    PrefsEntryBool _isHapticTurnedOff{"IsHapticTurnedOff"};
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
