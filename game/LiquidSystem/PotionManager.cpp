#include "game/LiquidSystem/PotionManager.h"

#include <algorithm>

#include "game/Core/Tags.h"
#include "game/Core/TransformObjectExtension.h"
#include "game/LiquidSystem/Cauldron.h"
#include "platform/Scene/Scenes.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kJumpAhead = 10.0f;
constexpr float kJumpDuration = 0.5f;

} // namespace

void PotionManager::OnCreated() {
    _player = FindWithTag(Tags::kPlayer);
    _cauldrons = TransformObjectExtension::ToTransformList(FindAllWithTag(Tags::kCauldron));
    TransformObjectExtension::SortByDistance(_cauldrons, Vector3(0.0f));
}

void PotionManager::OnEnabled() {
    _subscriptions.Add(this, &PotionManager::OnPotionCollected);
}

void PotionManager::OnPotionCollected(Sender, const PotionCollectedEvent& event) {
    SceneObject& bottle = *event.potionTransform;
    const Vector3 landing{potionPath->Position().x, bottle.Position().y, bottle.Position().z + kJumpAhead};
    Tweens::Jump(bottle, landing, jumpForce, 1, kJumpDuration).OnComplete(*this, [this, event] {
        SlideToCauldron(*event.potionTransform, event.fillAmount);
    });
}

void PotionManager::SlideToCauldron(SceneObject& bottle, int units) {
    if (_cauldrons.empty()) {
        Destroy(bottle);
        return;
    }
    const auto ahead = std::ranges::find_if(
        _cauldrons, [this](const auto& cauldron) { return cauldron->Position().z > _player->Position().z; });
    if (ahead != _cauldrons.end()) _targetIndex = static_cast<std::size_t>(ahead - _cauldrons.begin());

    bottle.SetParent(nullptr);
    const float endZ = _cauldrons[_targetIndex]->Position().z - offsetFromCauldronBeforeJump;
    const float duration = std::max(endZ - bottle.Position().z, 0.0f) / moveToCauldronSpeed;
    Tweens::MoveZ(bottle, endZ, duration)
        .OnComplete(*this, [this, arrived = Ref<SceneObject>(bottle), units] {
            _cauldrons[_targetIndex]->Parent()->Get<Cauldron>().FillCauldron(units);
            Destroy(*arrived);
        });
}

} // namespace Korvale::Game
