#pragma once

#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// Tosses money onto the track: to its left and right in turn, or anywhere near.
class MoneyDropper final : public Component {
public:
    /// Holds a `CollectableMoney`.
    Template dropObj;
    Ref<SceneObject> startPos;
    bool isRandom = false;
    int droppedMoneyAmount = 5;
    int additionMoneyDropRange = 0;

    void Drop();

private:
    Vector3 NextTarget();

    bool _dropToLeft = false;
    float _dropRadius = 3.5f;
};

} // namespace Korvale::Game
