/*
 * Overwrites the camera's offset and angles once, at creation, with a numbered preset.
 */
#include "game/Gameplay/Camera/CameraRemoteConfig.h"

#include <cstddef>

#include "framework/GameParameters/GameParameterTable.h"
#include "platform/Cameras/VirtualCamera.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

void CameraRemoteConfig::OnCreated() {
    const int number = GameParameterTable::ReadInt(cameraPresetKey, 1);
    // Preset 1 is already in the scene. Of three presets, 2 and 3 are applied, while 0 or 4
    // changes nothing.
    if (number < 2 || number > std::ssize(cameraPresetsData->presets)) return;
    const CameraPreset& preset = cameraPresetsData->presets[static_cast<std::size_t>(number - 1)];
    Object().Get<VirtualCamera>().followOffset = preset.followOffset;
    Object().SetEulerAngles(preset.angle);
}

} // namespace Korvale::Game
