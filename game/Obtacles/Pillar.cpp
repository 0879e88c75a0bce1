#include "game/Obtacles/Pillar.h"

#include <algorithm>

#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kSinkDuration = 0.2f;
constexpr float kFallDuration = 0.15f;

} // namespace

void Pillar::OnDamage(float percentage) {
    if (percentage >= 0.0f) SinkTo(Lerp(_initialPosY, moveWithSpeedPoint, 1.0f - percentage), kSinkDuration);
}

void Pillar::OnDie() {
    SinkTo(targetPosY, kFallDuration);
    _tween.OnComplete(*this, &Pillar::Release);
}

void Pillar::OnEdited() {
    const auto held = std::ranges::find(holdingObjectList, holdingObjectTypeType,
                                        &HoldingObjectWithEnum::holdingObjectType);
    _holdingObj = held != holdingObjectList.end() ? held->holdingObj : nullptr;
    for (const auto& entry : holdingObjectList) entry.holdingObj->SetActive(entry.holdingObj == _holdingObj);
}

void Pillar::OnCreated() {
    _initialPosY = Object().Position().y;
    _pillarCollider = Object().Get<Collider>();
    for (const auto& collider : collidersToOpenWhenDestroy) collider->SetEnabled(false);
}

void Pillar::SinkTo(float y, float duration) {
    _tween.Kill(true);
    _tween = Tweens::MoveY(Object(), y, duration);
}

void Pillar::Release() {
    pillarRenderer->SetEnabled(false);
    _pillarCollider->SetEnabled(false);
    for (const auto& collider : collidersToOpenWhenDestroy) collider->SetEnabled(true);
}

} // namespace Korvale::Game
