#pragma once

#include <string_view>

#include "framework/DebugMenu/CornerGesture.h"
#include "framework/Packages/TalvaneCheats/CheatMenu.h"

namespace Korvale::Common::Cheat {

/// The corner gesture that opens the cheat menu, in the one version of the game that it is enabled for.
class CheatMenuCreator final : public CornerGesture {
public:
    static constexpr std::string_view CHEAT_MENU_LAST_VERSION_PARAM_NAME = "cheatMenuLastVersion";
    /// The enabled version when that parameter is missing: the CMake setting of the same name.
    static const std::string_view DEFAULT_LAST_VERSION_FOR_MENU;

    /// Builds an object with a `CheatMenu`.
    Template cheatMenuTemplate;

    /// Whether the enabled version is the running one. Throws `std::invalid_argument` when either is
    /// malformed.
    bool CheatMenuCheckVersion() const;
    /// Builds the menu the first time.
    void OpenCheatMenu();

private:
    void OnCreated() override;
    void OnGesture() override;

    Ref<Cheats::CheatMenu> _cheatMenu;
};

} // namespace Korvale::Common::Cheat
