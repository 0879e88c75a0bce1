/*
 * Builds the camera and the views it switches between, and collects the views in one CameraChange
 * that later builders use. AddView does what all views share, and AddCameras then adjusts single
 * ones. No view gets a target here: AddCharacter and AddEnding set theirs afterwards.
 */
#include "content/Level/Cameras.h"

#include <string>
#include <utility>

#include "content/Level/Tables.h"
#include "game/Gameplay/Camera/CameraChange.h"
#include "game/Gameplay/Camera/CameraFollowController.h"
#include "game/Gameplay/Camera/CameraPresetsData.h"
#include "game/Gameplay/Camera/CameraRemoteConfig.h"
#include "platform/Cameras/Camera.h"
#include "platform/Cameras/VirtualCamera.h"
#include "platform/Scene/SceneObject.h"

namespace Content {
namespace {

constexpr float kRunFieldOfView = 62.0f;
constexpr float kBossFieldOfView = 56.0f;

// Appends to the rig's list, so the order of the calls fixes each view's index. The field of view
// is a default that the caller can replace through the returned reference, as the boss view does.
VirtualCamera& AddView(CameraChange& rig, std::string name, Vector3 followOffset, Vector3 angle) {
    auto& view = rig.Object().AddChild(std::move(name)).SetLocalEulerAngles(angle).Add<VirtualCamera>();
    view.followOffset = followOffset;
    view.fieldOfView = kRunFieldOfView;
    rig.cameras.emplace_back(view);
    return view;
}

} // namespace

void AddCameras(LevelParts& level) {
    level.root.AddChild("Camera").Add<Camera>().Object().Add<SecondHandCamera>();
    auto& rig = level.root.AddChild("Views").Add<CameraChange>();
    level.cameras = rig;

    // In the order of the roles in `CameraChange`.
    AddView(rig, "StartView", {0.0f, 1.6f, -4.6f}, {11.5f, 0.0f, 0.0f});

    const CameraPresetsData& presets = Tables::CameraPresets();
    // The first preset is the starting view, so the table needs at least one.
    const CameraPreset& usual = presets.presets.front();
    AddView(rig, "RunnerView", usual.followOffset, usual.angle)
        .Object()
        .Add<CameraRemoteConfig>()
        .cameraPresetsData = &presets;

    AddView(rig, "EndingView", {0.0f, 4.6f, -5.4f}, {21.0f, 0.0f, 0.0f}).blendTime = 1.0f;
    // These two hold their places with zero offsets and angles. Without them the boss view would
    // slip from index 5 to index 3.
    AddView(rig, "PetRoomView", {}, {});
    AddView(rig, "PetInfoView", {}, {});
    VirtualCamera& bossView = AddView(rig, "BossView", {2.6f, 3.6f, -10.0f}, {6.0f, -8.0f, 0.0f});
    bossView.fieldOfView = kBossFieldOfView;
    bossView.blendTime = 0.8f;
}

} // namespace Content
