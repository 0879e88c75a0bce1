/*
 * Switches off each pair that involves a listed layer, then switches on the few pairs that should
 * meet.
 */
#include "content/Layers.h"

#include "platform/Physics/Physics.h"
#include "platform/Scene/Layer.h"

namespace Content::Layers {

void SetUpMatrix() {
    using Platform::Physics::SetLayersMeet;

    // This has to run before the lines that allow pairs, or it would undo them. What kDefault does
    // with itself and with unlisted layers is left as it was.
    for (const int layer :
         {kPlayer, kProjectile, kZone, kTarget, kEnemyProjectile, kDebris, kGround, kPetRoom}) {
        for (int other = 0; other < Platform::kLayerCount; ++other) SetLayersMeet(layer, other, false);
    }
    for (const int other : {kDefault, kZone, kEnemyProjectile}) SetLayersMeet(kPlayer, other, true);
    for (const int other : {kDefault, kTarget, kEnemyProjectile}) SetLayersMeet(kProjectile, other, true);
    SetLayersMeet(kDebris, kGround, true);
}

} // namespace Content::Layers
