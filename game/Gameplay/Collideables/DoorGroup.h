#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// The parent of gates that stand side by side, of which the character gets one.
class DoorGroup final : public Component {
public:
    enum class DoorChoosing { FireRate, Damage, Distance, Money };

    struct GateChoosingObject {
        Ref<SceneObject> door;
        DoorChoosing doorType = DoorChoosing::FireRate;
    };

    std::vector<Ref<Collider>> doorColliders;
    /// Of each list, only the gate of the chosen type is left active.
    DoorChoosing leftChoosingNew = DoorChoosing::FireRate;
    DoorChoosing rightChoosingNew = DoorChoosing::FireRate;
    std::vector<GateChoosingObject> gateChoosingListLeft;
    std::vector<GateChoosingObject> gateChoosingListRight;

    void HandleColliders();

private:
    void OnEdited() override;
    void OnCreated() override;

    DoorChoosing _leftChoosingLast = DoorChoosing::FireRate;
    DoorChoosing _rightChoosingLast = DoorChoosing::FireRate;
};

} // namespace Korvale::Game
