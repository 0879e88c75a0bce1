#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "game/Core/IHitable.h"
#include "game/Events/PotionEvents.h"
#include "game/LiquidSystem/Liquid.h"
#include "game/LiquidSystem/PotionHeader.h"
#include "platform/Core/Event.h"
#include "platform/Tween/Tween.h"

namespace Korvale::Game {

/// A bottle that takes one unit of potion for each hit. It leaves for the next cauldron when it is full,
/// or with what it has when the character comes by.
class CollectiblePotion final : public Component, public IHitable {
public:
    int maxFillAmount = 6;
    Event<> onHit;
    Event<> onFill;
    Event<> onMove;

    void OnHit(int damage) override;
    void SetupPotionHeader();
    int FillAmount() const { return _currentFillAmount; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override { _subscriptions.Clear(); }
    void OnPotionChanged(Sender sender, const PotionHandlerEvent& event);
    void Collect();

    int _currentFillAmount = 0;
    bool _isPassed = false;
    Ref<SceneObject> _player;
    Ref<Liquid> _liquid;
    Tween _punchTween;
    Ref<PotionHeader> _potionHeader;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
