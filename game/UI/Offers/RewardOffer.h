#pragma once

#include <string>
#include <utility>

#include "game/Prelude.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// A pop-up that offers something for an advert. It stays open when the advert is cancelled or fails, and its
/// no-thanks button comes late, so that a stray tap does not dismiss it.
class RewardOffer : public Component {
public:
    /// Starts hidden.
    Ref<SceneObject> noThanksButton;
    /// Told whether it opens or closes.
    Event<bool> onHandled;
    Event<> onGranted;

    void Handle(bool open);
    void OnWatchAdClicked();
    void OnRewardedWatched();
    void OnNoThanksClikced();
    void OpenNoThanksAfterDelay() { noThanksButton->SetActive(true); }

protected:
    /// Scaled seconds.
    static constexpr float kNoThanksDelay = 2.0f;

    explicit RewardOffer(std::string placement) : _placement(std::move(placement)) {}

    void DelayNoThanks(float seconds);

    virtual void Show(bool open) = 0;
    virtual void Grant() = 0;
    /// After it has closed, with or without the reward.
    virtual void OnAnswered() {}

private:
    std::string _placement;
    bool _isOpen = false;
    Job _noThanksCall;
};

} // namespace Korvale::Game
