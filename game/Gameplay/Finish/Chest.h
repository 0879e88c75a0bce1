#pragma once

#include "framework/EventBus/EventChannel.h"
#include "framework/EventBus/Subscriptions.h"
#include "framework/Packages/TalvaneCheats/CommandEvent.h"
#include "game/Core/IHitable.h"
#include "game/Events/RunEvents.h"
#include "game/Prelude.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Physics/Collider.h"
#include "platform/Rendering/FloatingNumber.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Template.h"
#include "platform/Tween/Tween.h"
#include "platform/Tween/TweenAnimation.h"

namespace Korvale::Game {

class CollideableVisualController;

/// A chest that pays when it is shot open, and ends the level when the character runs into it.
class Chest final : public Component, public IHitable {
public:
    static constexpr char CHEST_RENDER_COMMAND[] = "chestRender";
    static constexpr char CHEST_TEXT_TURN_ON_AMOUNT[] = "chestTextTurnOnAmount";
    static constexpr char CHEST_MONEY_DROP_RANGE[] = "chestMoneyDropRange";
    static constexpr int Open = Animator::Hash("Open");

    int health = 0;
    int baseMoney = 0;
    int randomMoneyRange = 0;
    Template puffParticle;
    Template coinParticle;
    FloatingNumber floatingMoney;
    float floatingMoneyOffsetY = 0.0f;
    /// What shudders at each hit.
    Ref<SceneObject> chestVisual;
    Ref<AudioSource> openingSound;
    /// On the object of the health text, which it brings in.
    Ref<TweenAnimation> textAnim;
    /// The object of all its meshes, for the developer command.
    Ref<SceneObject> chestRenderer;
    bool chestCollided = false;

    /// `index` is the chest's row, counted from the finish line.
    void Init(int value, bool isLastChest, int index);
    void OnHit(int damage) override;
    void ScaleToZero();

    bool IsDead() const { return _isDead; }
    int MoneyHeld() const { return _moneyHeld; }

private:
    void OnEnabled() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void OnChestDied(Sender sender, const ChestDiedEvent& event);
    void OnCommand(Sender sender, const CommandEvent& command);
    void Die();

    Ref<CollideableVisualController> _cvc;
    int _moneyHeld = 0;
    Tween _punchScale;
    bool _isDead = false;
    bool _isLastChest = false;
    int _index = 0;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
