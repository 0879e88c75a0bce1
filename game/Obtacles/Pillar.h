#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/Physics/Collider.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tween.h"

namespace Korvale::Game {

enum class HoldingObjectType { FireRateDoor, DistanceDoor, DamageDoor, Potion, IcePotion, TimeLocket, Egg };

struct HoldingObjectWithEnum {
    Ref<SceneObject> holdingObj;
    HoldingObjectType holdingObjectType = HoldingObjectType::FireRateDoor;
};

/// A column that holds a prize out of reach. It sinks as it is shot, and lets the prize go when it is down.
class Pillar final : public Component {
public:
    /// Of the list, only the object of this type is left active.
    HoldingObjectType holdingObjectTypeType = HoldingObjectType::FireRateDoor;
    std::vector<HoldingObjectWithEnum> holdingObjectList;
    std::vector<Ref<Collider>> collidersToOpenWhenDestroy;
    Ref<MeshRenderer> pillarRenderer;
    /// The y it has sunk to when its health is all but gone.
    float moveWithSpeedPoint = -2.0f;
    float targetPosY = -3.4f;

    void OnDamage(float percentage);
    void OnDie();

private:
    void OnEdited() override;
    void OnCreated() override;
    void SinkTo(float y, float duration);
    void Release();

    Ref<SceneObject> _holdingObj;
    Ref<Collider> _pillarCollider;
    Tween _tween;
    float _initialPosY = 0.0f;
};

} // namespace Korvale::Game
