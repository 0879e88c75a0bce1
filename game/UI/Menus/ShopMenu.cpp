/*
 * Moves between the start screen and the shop in two steps. A click only clears the animator's
 * flag; the scene event goes out when the closing animation ends and calls the matching method, so
 * the screen changes after the widgets have left.
 */
#include "game/UI/Menus/ShopMenu.h"

#include "framework/EventBus/EventBus.h"
#include "game/Events/ShopEvents.h"

namespace Korvale::Game {
namespace {

constexpr int kOpen = Animator::Hash("Open");

} // namespace

void ShopWidget::OnButtonClicked() {
    _animator->SetBool(kOpen, false);
}

void ShopWidget::OnEnabled() {
    _animator = Object().Get<Animator>();
    _animator->SetBool(kOpen, true);
}

void OpenShopButton::OpenShopWithAnimation() {
    EventBus<CustomizationSceneHandleEvent>::Emit(this, {.IsOpen = true});
}

void ShopMenu::OpenGroup(SceneObject& group) {
    // Hiding the old group comes first, so choosing the open group again still leaves it shown.
    if (currentOpenedGroup) currentOpenedGroup->SetActive(false);
    currentOpenedGroup = group.SetActive(true);
}

void ShopMenu::OpenLevelStartMenuWithAnimation() {
    EventBus<CustomizationSceneHandleEvent>::Emit(this, {.IsOpen = false});
}

} // namespace Korvale::Game
