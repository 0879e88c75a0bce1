#include "game/Obtacles/Props/Spider.h"

#include "game/Core/Tags.h"
#include "platform/Scene/Scenes.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kDropDuration = 0.5f;
constexpr float kShrinkDuration = 0.25f;

} // namespace

void Spider::ScaleToZero() {
    // One that is shot from afar has no drop left to make, and no label to show.
    _isTriggered = true;
    Tweens::Kill(*spider);
    Tweens::Scale(*spider, 0.0f, kShrinkDuration).OnComplete(*this, [this] { spider->SetActive(false); });
}

void Spider::OnFirstFrame() {
    _player = FindWithTag(Tags::kPlayer);
}

void Spider::OnFrame() {
    if (_isTriggered || Object().Position().z > _player->Position().z + triggerRange) return;
    _isTriggered = true;
    droppingAnimation->Stop();
    spider->Get<Animator>().SetTrigger(Drop);
    Tweens::MoveY(*spider, dropPos->Position().y, kDropDuration).OnComplete(*this, [this] {
        healthLabel->SetActive(true);
    });
}

} // namespace Korvale::Game
