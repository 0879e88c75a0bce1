/*
 * Shows one gift and claims it on a tap. Init hooks the frame to the gift's state changes, so its
 * trigger and amount stay current until it is destroyed, even while it is disabled. The button is
 * listened to only while the frame is enabled.
 */
#include "game/UI/ChristmasEventUI/ChristmasItemFrame.h"

#include "game/Core/Messages.h"
#include "platform/Text/Format.h"

namespace Korvale::Game {
namespace {

constexpr float kMessageSeconds = 1.0f;

} // namespace

// Expects to run once for a frame, since it does not unhook a gift that was bound before.
void ChristmasItemFrame::Init(EventGift& gift) {
    eventGift = &gift;
    gift.onStateChanged.Add(this, &ChristmasItemFrame::UpdateFrames);
    icon->sprite = gift.icon;
    levelText->SetText(ToText(gift.id));
    gingerBreadAmountText->SetText(ToText(gift.cookieCost));
    UpdateFrames();
}

void ChristmasItemFrame::UpdateFrames() {
    switch (eventGift->giftState) {
        case GiftState::Locked: animator->SetTrigger(Locked); break;
        case GiftState::Opened: animator->SetTrigger(Opened); break;
        case GiftState::Acquired: animator->SetTrigger(Acquired); break;
    }
    // An amount of 3 reads "x3", and zero or less leaves the label blank.
    amountText->SetText(eventGift->amount > 0 ? "x" + ToText(eventGift->amount) : "");
}

void ChristmasItemFrame::OnButtonClicked() {
    // A tap can come before Init has handed over a gift.
    if (!eventGift) return;
    // An acquired gift matches neither branch, so tapping it does nothing.
    if (eventGift->giftState == GiftState::Opened) {
        eventGift->SetIsAcquired(true);
        eventGift->Apply();
        punchScaleOnAcquireTween->Restart();
        onClaimed();
    } else if (eventGift->giftState == GiftState::Locked) {
        ShowToast(this, CollectMoreGingerBreadError, kMessageSeconds);
        lockShakeOnLockedTween->Restart();
        onRefused();
    }
}

void ChristmasItemFrame::OnEnabled() {
    button->onClick.Add(this, &ChristmasItemFrame::OnButtonClicked);
}

void ChristmasItemFrame::OnDisabled() {
    button->onClick.Remove(this, &ChristmasItemFrame::OnButtonClicked);
}

void ChristmasItemFrame::OnDestroyed() {
    // The gift can outlive this frame and would otherwise keep a listener to a destroyed object.
    if (eventGift) eventGift->onStateChanged.Remove(this, &ChristmasItemFrame::UpdateFrames);
}

} // namespace Korvale::Game
