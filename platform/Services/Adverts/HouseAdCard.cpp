/*
 * Adds up real seconds frame by frame until the card is closed, which freezes the count.
 */
#include "platform/Services/Adverts/HouseAdCard.h"

#include "platform/Time/Time.h"

namespace Platform {

void HouseAdCard::OnEnabled() {
    onTick(*this);
}

void HouseAdCard::OnFrame() {
    if (_isClosed) return;
    _secondsShown += Time::RealDelta();
    onTick(*this);
}

} // namespace Platform
