#include "game/Obtacles/Chain.h"

#include "game/Core/OwnSound.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {
namespace {

constexpr int kHit = Animator::Hash("Hit");
constexpr int kBreak = Animator::Hash("Break");

} // namespace

void Chain::OnHit(float) {
    if (_animator) _animator->SetTrigger(kHit);
    PlayOwnSound(*this);
}

void Chain::Break() {
    if (_animator) _animator->SetTrigger(kBreak);
}

void Chain::OnEnabled() {
    _animator = Object().Find<Animator>();
}

void Chain::OnDestroyed() {
    Break();
}

} // namespace Korvale::Game
