/*
 * Writes the time left until the event's end in each frame, measured against the local clock.
 */
#include "game/UI/ChristmasEventUI/ChristmasTimerUI.h"

#include <chrono>
#include <cstdint>

#include "game/CustomEventSystem/ChristmasEventManager.h"
#include "platform/Text/Format.h"
#include "platform/Time/WallClock.h"

namespace Korvale::Game {

void ChristmasTimerUI::UpdateDateDisplay() {
    const auto span = ChristmasEventManager::Instance().eventDateTime - WallClock::LocalNow();
    if (span.count() <= 0) {
        dateText->SetText("Event Ended");
        return;
    }
    // Rounds down to whole minutes: 1565 of them read "01d 02h 05m", and the last minute reads all
    // zeros until the span runs out.
    const std::int64_t minutes = std::chrono::floor<std::chrono::minutes>(span).count();
    const std::int64_t hours = minutes / 60;
    dateText->SetText(Format("{0:D2}d {1:D2}h {2:D2}m", hours / 24, hours % 24, minutes % 60));
}

} // namespace Korvale::Game
