#include "game/UI/RewardedSkipItIconChanger.h"

#include "framework/InterfaceBus/InterfaceBus.h"
#include "platform/UI/RectTransform.h"

namespace Korvale::Game {

void RewardedSkipItIconChanger::OnFirstFrame() {
    _skipItManager = InterfaceBus<SkipItManager>::Get();
    if (!_skipItManager) return;
    _skipItImage = Instantiate(_skipItManager->skipItImage, &Object()).SetActive(false);

    // The same anchors as well as the same place, so that the two stay together when the window changes.
    const auto& sign = rewardedImage->Get<RectTransform>();
    auto& ticket = _skipItImage->Get<RectTransform>();
    ticket.anchorMin = sign.anchorMin;
    ticket.anchorMax = sign.anchorMax;
    ticket.pivot = sign.pivot;
    ticket.sizeDelta = sign.sizeDelta;
    ticket.SetAnchoredPosition(sign.AnchoredPosition());
}

void RewardedSkipItIconChanger::OnFrame() {
    const bool hasTickets = _skipItManager && _skipItManager->GetNumberOfSkipIts() > 0;
    if (_skipItImage) _skipItImage->SetActive(hasTickets);
    rewardedImage->SetActive(!hasTickets);
}

} // namespace Korvale::Game
