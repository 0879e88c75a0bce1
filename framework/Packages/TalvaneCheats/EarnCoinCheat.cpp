/*
 * Turns the text typed into the panel into a resource change event; the panel keeps no balance of
 * its own.
 */
#include "framework/Packages/TalvaneCheats/EarnCoinCheat.h"

#include "framework/EventBus/EventBus.h"
#include "framework/Packages/UpgradeSystem/ResourceChangeEvent.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Text/Format.h"

namespace Korvale::Varnel::Cheats {

void EarnCoinCheat::OnEarnButtonClicked() {
    const std::optional<int> amount = ParseInt(earningInput->Text());
    if (!amount) {
        Log::Error("EarnCoinCheat: \"{}\" is not a whole number in range", earningInput->Text());
        return;
    }
    // Typing -50 emits -50.0 for `resourceName`, while text that does not parse emits nothing.
    EventBus<UpgradeSystem::ResourceChangeEvent>::Emit(this, {resourceName, static_cast<float>(*amount)});
}

} // namespace Korvale::Varnel::Cheats
