#include "tests/playtest/AutoplayScreens.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DebugMenu/DebugMenu.h"
#include "game/Core/Adverts.h"
#include "game/Gameplay/Managers/MoneyManager.h"
#include "game/UpgradeSystem/UpgradeButton.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Scenes.h"
#include "platform/Time/Time.h"
#include "tests/playtest/Flow.h"

namespace Playtest {
namespace {

/// Something that waits for an answer: the button that takes it with an advert, and the one that does
/// without.
struct Question {
    std::string_view withAdvert;
    std::string_view without;
};

constexpr std::array kQuestions{
    Question{{}, "AdContinue"},          Question{{}, "CloseRateUs"},
    Question{"Multiply", "NoThanks"},    Question{{}, "Retry"},
    Question{"DoubleShotOffer", {}},     Question{"TripleShotOffer", {}},
    Question{"TakeWand", "DeclineWand"}, Question{"TakeBottle", "DeclineBottle"},
    Question{"TakeEgg", "DeclineEgg"},   Question{"TakePet", "DeclinePet"},
    Question{"UpgradeBottle", {}},       Question{"TakeHearts", "DeclineHearts"},
};

/// Innermost first.
constexpr std::array kWaysOut{"CloseList", "CloseMenu", "ClosePetInfo", "GoHome", "HomeTab"};
/// Seconds for a page to slide, and for a series of taps in a corner to be forgotten.
constexpr float kSettleTime = 2.5f;

bool TapIfThere(Driver& game, std::string_view name) {
    if (name.empty() || !game.CanTap(name)) return false;
    game.Tap(name);
    return true;
}

/// The debug menu has hidden them, and only it can bring them back.
void ShowHiddenScreens(Driver& game) {
    if (!FindComponent<DebugMenu>()) TapCorner(game, Corner::Debug);
    game.Wait(kSettleTime);
    TapIfThere(game, "ToggleUI");
}

/// The cheapest lasting upgrade that the money covers.
bool BuyUpgrade(Driver& game) {
    std::vector<UpgradeButton*> offers = FindComponents<UpgradeButton>();
    std::erase_if(offers, [](const UpgradeButton* offer) {
        return offer->IsFullyUpgraded() || !offer->upgrade->PersistentBetweenLevels ||
               offer->GetNextStagePrice() > MoneyManager::Instance().Money();
    });
    if (offers.empty()) return false;
    return TapIfThere(game, std::ranges::min(offers, {}, &UpgradeButton::GetNextStagePrice)->Object().Name());
}

} // namespace

bool AnswerScreens(Driver& game, bool watchesAdverts) {
    const bool canWatch = watchesAdverts && HasRewardedAd();
    const std::vector<std::string> buttons = game.Buttons();
    const auto tap = [&](std::string_view name) {
        return std::ranges::count(buttons, name) > 0 && TapIfThere(game, name);
    };
    return std::ranges::any_of(kQuestions, [&](const Question& question) {
        return (canWatch && tap(question.withAdvert)) || tap(question.without);
    });
}

bool HeadForTheRoad(Driver& game) {
    if (!DebugMenu::IsUIEnabled()) ShowHiddenScreens(game);
    const bool isOnTheRoad = IsInState("LevelStartState") || IsInState("LevelPlayState");
    if (isOnTheRoad && Time::Scale() > 0.0f && game.CanTap("Road") && !game.CanTap("CloseMenu")) return false;
    if (!std::ranges::any_of(kWaysOut, [&](const char* name) { return TapIfThere(game, name); }))
        return false;
    game.Wait(kSettleTime);
    return true;
}

void ClearStartScreen(Driver& game) {
    game.Until([&game] { return !AnswerScreens(game, false) && game.CanTap("Road"); },
               "the road coming clear");
}

bool PrepareForRun(Driver& game) {
    return BuyUpgrade(game);
}

} // namespace Playtest
