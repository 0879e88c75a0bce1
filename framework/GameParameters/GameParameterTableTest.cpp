/*
 * Raises one integer parameter by 1 and logs parameter changes, without ever touching the table
 * itself.
 */
#include "framework/GameParameters/GameParameterTableTest.h"

#include "platform/Core/Math.h"
#include "platform/Diagnostics/Log.h"

namespace Korvale::Varnel::Common {

void GameParameterTableTest::Increment() {
    // No answer counts as 0. The 64-bit type lets 2147483647 + 1 be computed without overflow
    // before `Saturate` sees it.
    const std::int64_t current = GameParamRequestEvent::AskInt(this, intParamNameForIncrement).value_or(0);
    EventBus<GameParamChangeRequestEvent>::Emit(this, {intParamNameForIncrement, Saturate(current + 1)});
}

void GameParameterTableTest::OnEnabled() {
    _subscriptions.Add<GameParamChangedEvent>(this, [](Sender, const GameParamChangedEvent& e) {
        Log::Info("Game Parameter changed {}:{}", e.parameterName, ValueText(e.value));
    });
}

} // namespace Korvale::Varnel::Common
