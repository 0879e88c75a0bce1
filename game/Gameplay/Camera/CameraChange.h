/*
 * Maps the moments of a run to fixed positions in one list of cameras and remembers the position
 * switched to last. Events arrive at the private handlers while other code calls the Open methods,
 * and both end in Switch.
 */
#pragma once

#include <cstddef>
#include <vector>

#include "framework/EventBus/Subscriptions.h"
#include "game/Prelude.h"
#include "platform/Cameras/VirtualCamera.h"
#include "platform/Scene/Singleton.h"

namespace Korvale::Game {

/// Chooses which of the level's six views is live.
class CameraChange final : public SceneSingleton<CameraChange> {
public:
    /// The positions in `cameras`.
    static constexpr int startCameraIndex = 0;
    static constexpr int runnerCameraIndex = 1;
    static constexpr int endingCameraIndex = 2;
    static constexpr int petGeneralViewCameraIndex = 3;
    static constexpr int petZoomInfoViewCameraIndex = 4;
    static constexpr int BossFightCameraIndex = 5;

    // Must follow the order of the constants above.
    std::vector<Ref<VirtualCamera>> cameras;
    int currentCameraIndex = 0;

    // A negative index becomes a huge unsigned one, so the range check of at() rejects it too.
    VirtualCamera& CameraAt(int index) const { return *cameras.at(static_cast<std::size_t>(index)); }
    void Switch(int index);
    void OpenStartCamera() { Switch(startCameraIndex); }
    void OpenPetView() { Switch(petGeneralViewCameraIndex); }
    void OpenPetInfoView() { Switch(petZoomInfoViewCameraIndex); }

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    // Enabling adds the handlers again, so they are dropped here.
    void OnDisabled() override { _subscriptions.Clear(); }

    void OnTappedToPlay() { Switch(runnerCameraIndex); }
    void OnFinishPassed() { Switch(endingCameraIndex); }
    void OnBossCinematicStarted() { Switch(BossFightCameraIndex); }

    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
