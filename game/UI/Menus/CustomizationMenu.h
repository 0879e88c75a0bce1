#pragma once

#include "framework/MenuManagement/Menu.h"
#include "game/Prelude.h"

namespace Korvale::Game::inline UI {

/// The screen behind the shop tab.
class CustomizationMenu final : public Menu<CustomizationMenu> {};

} // namespace Korvale::Game::inline UI
