/*
 * Tracks the one screen that is showing and moves between screens by activating and deactivating
 * their objects. Opening goes through `CloseMenu` first, so the old screen's `OnClose` runs before
 * the new one's `OnOpen`.
 */
#include "framework/MenuManagement/MenuManager.h"

#include "platform/Scene/Scenes.h"

namespace Korvale::Varnel::Common::inline MenuManagement {

MenuManager* MenuManager::Instance() {
    if (!_instance) _instance = FindComponent<MenuManager>(Inactive::Include);
    return _instance.Get();
}

void MenuManager::OpenMenu(MenuBase& menu) {
    if (_activeMenu.Get() == &menu) return;
    // Must come before the assignment below: `CloseMenu` acts on `_activeMenu` and then empties
    // it.
    CloseMenu();
    _activeMenu = menu;
    menu.Object().SetActive(true);
    menu.OnOpen();
}

void MenuManager::CloseMenu(Ref<MenuBase> /*menu*/) {
    MenuBase* open = _activeMenu.Get();
    if (!open) return;
    open->Object().SetActive(false);
    open->OnClose();
    _activeMenu = nullptr;
}

void MenuManager::OnCreated() {
    if (_instance && _instance.Get() != this) {
        // A surplus manager leaves before `Initialize`, so it touches none of its screens.
        Destroy(*this);
        return;
    }
    _instance = this;
    Initialize();
}

void MenuManager::Initialize() {
    for (int i = 0; i < std::ssize(menus); ++i) {
        // Shown for an instant, so that even a screen that starts hidden is created.
        menus[i]->Object().SetActive(true).SetActive(false);
        // An index outside `menus` opens nothing.
        if (hasInitialMenu && i == initialMenuIndex) OpenMenu(*menus[i]);
    }
}

} // namespace Korvale::Varnel::Common::inline MenuManagement
