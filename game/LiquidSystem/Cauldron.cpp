/*
 * Collects potion into three gates and rewards or pushes back the character that touches them.
 * FillCauldron caps the amount, opens the gates that are full and starts a routine for each liquid
 * that has to rise. OnTriggerEnter works out the lane from the character's x and compares it with
 * _filledGateAmount, which OpenFilledGates keeps. OnWandChanged refreshes the wand picture of each
 * lane.
 */
#include "game/LiquidSystem/Cauldron.h"

#include "framework/Utility/Extensions.h"
#include "game/Core/OwnSound.h"
#include "game/Gameplay/Player/FindOnPlayer.h"
#include "game/Gameplay/Player/PlayerRunController.h"
#include "game/Gameplay/Player/PlayerShooter.h"
#include "game/Gameplay/Wand/Wand.h"
#include "game/Gameplay/Wand/WandManager.h"
#include "platform/Physics/Collider.h"
#include "platform/Text/Format.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr int kBreak = Animator::Hash("Break");
constexpr int kHit = Animator::Hash("Hit");
constexpr int kLastLane = Cauldron::kLaneCount - 1;
constexpr float kLeftEdge = -4.5f;
constexpr float kLaneWidth = 3.0f;
constexpr float kPumpPunch = 0.5f;
constexpr float kPumpPunchDuration = 0.1f;
constexpr float kGateFillDelay = 0.2f;
constexpr float kDrainDepth = 10.0f;
constexpr float kDrainDuration = 1.0f;

} // namespace

void Cauldron::FillCauldron(int amount) {
    if (_currentFillAmount >= totalFillAmount) return;
    _punchTween.Kill(true);
    Extensions::GetRandomItem(particles)->Play();
    _punchTween = Tweens::PunchScale(*liquidPumpTransform, Vector3(kPumpPunch), kPumpPunchDuration);

    const int oldAmount = _currentFillAmount;
    // Keeps the total between 0 and totalFillAmount: at 20 of 24, an amount of 10 adds 4.
    _currentFillAmount += std::clamp(amount, -oldAmount, totalFillAmount - oldAmount);
    if (!std::exchange(isFulledOnce, true)) {
        StartRoutine(FillLiquid(pumpLiquid, 0.0f, 1.0f, 0.0f, nullptr));
        StartRoutine(FillLiquid(pipeLiquid, 0.0f, 1.0f, 0.0f, nullptr));
    }
    OpenFilledGates();
    FillGateLiquids(oldAmount);
}

void Cauldron::OnCreated() {
    _shooter = FindOnPlayer<PlayerShooter>();
    // At least 1, because later steps divide by it.
    _eachGateFillAmount = std::max(totalFillAmount / kLaneCount, 1);
}

void Cauldron::OnEnabled() {
    _subscriptions.Add(this, &Cauldron::OnWandChanged);
}

void Cauldron::OnFirstFrame() {
    pumpLiquid->Fill(0.0f);
    pipeLiquid->Fill(0.0f);
    for (const auto& liquid : liquidGates) liquid->Fill(0.0f);
}

void Cauldron::OnTriggerEnter(Collider& other) {
    auto* shooter = other.Object().Find<PlayerShooter>();
    if (!shooter) return;

    // The lanes are 3 wide from -4.5: x 1.5 gives 6 / 3, lane 2, and x 4.5 gives 3, which is held
    // to 2.
    const int lane = std::clamp(ToInt((other.Object().Position().x - kLeftEdge) / kLaneWidth), 0, kLastLane);
    if (lane < _filledGateAmount) {
        shooter->SetQuickShootAmount(ShotGroupsOf(lane));
        shooter->IncreaseWandLevelByValue(WandLevelsOf(lane));
        PlayOwnSound(*this);
    } else if (lane > 0) {
        // A closed lane 0 does not come here: the character gets through without a gain. The
        // return below keeps this gate's liquid in place.
        other.Object().Get<PlayerRunController>().PushBack({}, false);
        animators[lane]->SetTrigger(kHit);
        onPushBackPlayer();
        return;
    }
    Tweens::MoveY(liquidGates[lane]->Object(), -kDrainDepth, kDrainDuration).SetRelative();
}

void Cauldron::OnWandChanged(Sender, const ChangeWandEvent&) {
    for (int lane = 0; lane < kLaneCount; ++lane) {
        // From wand 2 the lanes show wands 3, 4 and 5; near the end of the catalogue they can show
        // the same one.
        const int index = _shooter->currentWand->wandIndex + WandLevelsOf(lane);
        renderers[lane]->sprite = WandManager::Instance().GetWandAt(index).wandImage;
    }
}

void Cauldron::OpenFilledGates() {
    _filledGateAmount = std::min(_currentFillAmount / _eachGateFillAmount, kLaneCount);
    for (int gate = 0; gate < _filledGateAmount; ++gate) {
        renderers[gate]->Object().SetActive(true);
        if (gate <= lastOpenedGateIndex) continue;
        animators[gate]->SetTrigger(kBreak);
        lastOpenedGateIndex = gate;
    }
}

void Cauldron::FillGateLiquids(int oldAmount) {
    const auto shareOfGate = [this](int amount) {
        return static_cast<float>(amount % _eachGateFillAmount) / static_cast<float>(_eachGateFillAmount);
    };
    // Going from 6 to 12 of 24 spans gates 0 and 1: gate 0 rises from 0.75 to 1, gate 1 from 0 to
    // 0.5.
    const int first = oldAmount * kLaneCount / totalFillAmount;
    const int last = std::min(_currentFillAmount * kLaneCount / totalFillAmount, kLastLane);
    // At the full amount the remainder is 0, which would draw the last gate empty.
    const float endShare = _currentFillAmount == totalFillAmount ? 1.0f : shareOfGate(_currentFillAmount);
    for (int gate = first; gate <= last; ++gate) {
        StartRoutine(FillLiquid(liquidGates[gate], gate == first ? shareOfGate(oldAmount) : 0.0f,
                                gate == last ? endShare : 1.0f, kGateFillDelay, gatePercentageTexts[gate]));
    }
}

// The references are taken by value because the routine goes on after its caller returns.
Routine Cauldron::FillLiquid(Ref<Liquid> liquid, float from, float to, float delay, Ref<TextLabel> label) {
    co_await Seconds(delay);
    // Both ends are included, so the last step draws the liquid at `to`.
    for (int step = 0; step <= _pumpLiquidIteration; ++step) {
        const float share =
            Lerp(from, to, static_cast<float>(step) / static_cast<float>(_pumpLiquidIteration));
        liquid->Fill(share);
        co_await Seconds(waitForEachFillStep);
        if (label) label->SetText(Format("% {0}", RoundToInt(share * 100.0f)));
    }
}

} // namespace Korvale::Game
