#pragma once

#include <string>

#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/Button.h"

namespace Korvale::Game {

/// Asks the player, once, to rate the game, and opens the store's review prompt on a yes.
class RateUsMenu final : public Component {
public:
    static constexpr char RATE_MENU_SHOWN_KEY[] = "nRateUsShown";
    static constexpr char USER_RATED_KEY[] = "userHasRated";
    static constexpr char RATE_US_START_AT_LEVEL_PARAM_KEY[] = "rateUsPopupAtLevel";

    std::string androidBundleId;
    std::string iosAppId;
    /// How many times the window is ever shown.
    int dontDisplayAfter = 1;
    Ref<SceneObject> popupWindowParent;
    Ref<Button> rateButton;
    Ref<Button> closeButton;

    void ShowAndroidInAppReviewScreen();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void OnClick();
    void OnClose();
    Routine Review();
};

} // namespace Korvale::Game
