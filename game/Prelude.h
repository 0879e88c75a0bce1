#pragma once

#include "framework/Prelude.h"

// Makes the platform and the framework visible inside the game's namespaces, and the game's own parts
// visible to each other.

namespace Korvale::Varnel::UpgradeSystem {
class UpgradeResource;
inline namespace Events {
struct ResourceChangeEvent;
}
} // namespace Korvale::Varnel::UpgradeSystem

namespace UpgradeSystem::Core {

using namespace Korvale::Varnel::Common;

class FloatBasedUpgrade;
class Upgrade;
class Upgradeable;
class UpgradeSettings;

namespace UI {
class UpgradeButton;
}

} // namespace UpgradeSystem::Core

namespace Korvale::Game {

using namespace Varnel::Common;

using ::UpgradeSystem::Core::FloatBasedUpgrade;
using ::UpgradeSystem::Core::Upgrade;
using ::UpgradeSystem::Core::Upgradeable;
using ::UpgradeSystem::Core::UpgradeSettings;
using ::UpgradeSystem::Core::UI::UpgradeButton;
using Varnel::UpgradeSystem::ResourceChangeEvent;
using Varnel::UpgradeSystem::UpgradeResource;

} // namespace Korvale::Game
