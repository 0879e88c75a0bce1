/*
 * Keeps the counter in step with `MoneyManager`. Events only say that something changed, and the
 * total is read afresh each time.
 */
#include "game/UI/MoneyUI.h"

#include <cmath>

#include "framework/Utility/TypeNames.h"
#include "framework/Utility/Utils.h"
#include "game/Events/MoneyEvents.h"
#include "game/Gameplay/Managers/MoneyManager.h"

namespace Korvale::Game {

void MoneyUI::UpdateText(float money) {
    // The fraction is cut off, not rounded, so 99.9 shows as 99.
    moneyText->SetText(Utils::FormatNumber(std::trunc(money)));
}

void MoneyUI::OnEnabled() {
    _subscriptions.Add<MoneyCollectedEvent>(this, &MoneyUI::OnMoneyChanged);
    _subscriptions.Add<MoneySpentEvent>(this, &MoneyUI::OnMoneyChanged);
    ShowTotal();
}

void MoneyUI::OnMoneyChanged() {
    // The text is already new when the listeners of `onMoneyChanged` run.
    ShowTotal();
    onMoneyChanged();
}

void MoneyUI::ShowTotal() {
    UpdateText(MoneyManager::Instance().Money());
}

} // namespace Korvale::Game
