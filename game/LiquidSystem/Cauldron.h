#pragma once

#include <array>
#include <vector>

#include "framework/EventBus/Subscriptions.h"
#include "game/Events/WandEvents.h"
#include "game/LiquidSystem/Liquid.h"
#include "platform/Animation/Animator.h"
#include "platform/Core/Event.h"
#include "platform/Rendering/ParticleSystem.h"
#include "platform/Rendering/WorldSprite.h"
#include "platform/Text/TextLabel.h"
#include "platform/Tween/Tween.h"

namespace Korvale::Game {

class PlayerShooter;

/// Three gates across the track that potion opens one by one, from the left. The further right the open
/// gate that the character takes, the more its wand gains.
class Cauldron final : public Component {
public:
    static constexpr int kLaneCount = 3;
    template <class T>
    using PerLane = std::array<Ref<T>, kLaneCount>;

    int totalFillAmount = 24;
    float waitForEachFillStep = 0.05f;
    Event<> onPushBackPlayer;
    Ref<SceneObject> liquidPumpTransform;
    std::vector<Ref<ParticleSystem>> particles;
    Ref<Liquid> pumpLiquid;
    Ref<Liquid> pipeLiquid;
    PerLane<Liquid> liquidGates;
    PerLane<TextLabel> gatePercentageTexts;
    /// Show the wand that each lane leads to.
    PerLane<WorldSprite> renderers;
    PerLane<Animator> animators;

    /// What an open lane gives. Lanes count from 0 on the left.
    static constexpr int WandLevelsOf(int lane) { return lane + 1; }
    static constexpr int ShotGroupsOf(int lane) { return lane + 2; }

    void FillCauldron(int amount);
    int FillAmount() const { return _currentFillAmount; }
    int OpenGateCount() const { return _filledGateAmount; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisabled() override { _subscriptions.Clear(); }
    void OnWandChanged(Sender sender, const ChangeWandEvent& event);
    void OpenFilledGates();
    void FillGateLiquids(int oldAmount);
    Routine FillLiquid(Ref<Liquid> liquid, float from, float to, float delay, Ref<TextLabel> label);

    Ref<PlayerShooter> _shooter;
    Tween _punchTween;
    int _filledGateAmount = 0;
    int _currentFillAmount = 0;
    int _eachGateFillAmount = 0;
    int lastOpenedGateIndex = 0;
    int _pumpLiquidIteration = 15;
    bool isFulledOnce = false;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
