#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// Shows one set of objects while the seasonal event is on, and another while it is off.
class ChristmasEventVisualController final : public Component {
public:
    std::vector<Ref<SceneObject>> christmasObjects;
    std::vector<Ref<SceneObject>> defaultObjects;

    void Init();
    void HandleEventObjects(bool isXmas);

private:
    void OnCreated() override { Init(); }
};

} // namespace Korvale::Game
