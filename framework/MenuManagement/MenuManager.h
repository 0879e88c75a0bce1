#pragma once

#include <vector>

#include "framework/MenuManagement/MenuBase.h"

namespace Korvale::Varnel::Common::inline MenuManagement {

/// Keeps at most one of a scene's screens open.
class MenuManager final : public Component {
public:
    std::vector<Ref<MenuBase>> menus;
    bool hasInitialMenu = false;
    int initialMenuIndex = 0;

    /// The scene's manager, or null.
    static MenuManager* Instance();

    /// Closes the open screen first. Does nothing when `menu` is open already.
    void OpenMenu(MenuBase& menu);
    /// Closes the open screen, whichever that is.
    void CloseMenu(Ref<MenuBase> menu = {});

private:
    void OnCreated() override;

    void Initialize();

    static inline Ref<MenuManager> _instance;
    Ref<MenuBase> _activeMenu;
};

} // namespace Korvale::Varnel::Common::inline MenuManagement
