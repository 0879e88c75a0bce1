#pragma once

#include "game/CustomEventSystem/EventGift.h"
#include "game/Prelude.h"
#include "platform/Animation/Animator.h"
#include "platform/Scene/Component.h"
#include "platform/Text/TextLabel.h"
#include "platform/Tween/TweenAnimation.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"

namespace Korvale::Game {

/// One gift on the events screen, which a tap claims once it is open.
class ChristmasItemFrame final : public Component {
public:
    static constexpr char CollectMoreGingerBreadError[] = "Collect More Gingerbread to Open!";

    Ref<Button> button;
    /// A data asset.
    EventGift* eventGift = nullptr;
    Ref<Image> icon;
    Ref<TextLabel> levelText;
    Ref<TextLabel> gingerBreadAmountText;
    Ref<TextLabel> amountText;
    /// With the trigger for each of the gift's states.
    Ref<Animator> animator;
    int Acquired = Animator::Hash("Acquired");
    int Locked = Animator::Hash("Locked");
    int Opened = Animator::Hash("Opened");
    Ref<TweenAnimation> punchScaleOnAcquireTween;
    Ref<TweenAnimation> lockShakeOnLockedTween;
    Event<> onClaimed;
    Event<> onRefused;

    void Init(EventGift& gift);
    void UpdateFrames();
    void OnButtonClicked();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
};

} // namespace Korvale::Game
