#pragma once

#include <string>

#include "game/Gameplay/Camera/CameraPresetsData.h"
#include "game/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// Gives the virtual camera beside it the preset that a game parameter names, counting from 1.
class CameraRemoteConfig final : public Component {
public:
    const CameraPresetsData* cameraPresetsData = nullptr;
    std::string cameraPresetKey = "cameraPreset";

private:
    void OnCreated() override;
};

} // namespace Korvale::Game
