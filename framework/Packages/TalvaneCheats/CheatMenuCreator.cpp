/*
 * Opens the cheat menu on a corner gesture, provided that the running version equals the enabled
 * one. The enabled version comes from the game parameter table, or from the built-in setting when
 * there is no table, and is looked up again at each gesture. The first accepted gesture builds the
 * menu from its template; later ones reopen that same instance.
 */
#include "framework/Packages/TalvaneCheats/CheatMenuCreator.h"

#include "framework/GameParameters/GameParameterTable.h"
#include "framework/Packages/TalvaneCheats/CheatMenuEvents.h"
#include "framework/Packages/TalvaneCheats/Version.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Engine/Application.h"
#include "platform/Scene/Scenes.h"

namespace Korvale::Common::Cheat {
namespace {

std::string EnabledVersion() {
    std::string builtIn(CheatMenuCreator::DEFAULT_LAST_VERSION_FOR_MENU);
    const GameParameterTable* table = InterfaceBus<GameParameterTable>::Get();
    if (!table) {
        Log::Info("CheatMenuCreator: The game parameter table is missing, so the built-in version is used");
        return builtIn;
    }
    const AnyValue value = table->GetValue(CheatMenuCreator::CHEAT_MENU_LAST_VERSION_PARAM_NAME, builtIn);
    const auto* text = std::get_if<std::string>(&value);
    // Parameters can hold other types. One that is not a text throws here and does not fall back
    // to the built-in version.
    if (!text) throw std::invalid_argument("The cheat menu's version must be a text");
    return *text;
}

} // namespace

const std::string_view CheatMenuCreator::DEFAULT_LAST_VERSION_FOR_MENU = GLIMMERLANE_CHEAT_MENU_VERSION;

bool CheatMenuCreator::CheatMenuCheckVersion() const {
    if (Version::Parse(EnabledVersion()).IsEqual(Version::Parse(Application::Version()))) return true;
    Log::Info("CheatMenuCreator: The version check failed. Current version: {}", Application::Version());
    return false;
}

void CheatMenuCreator::OpenCheatMenu() {
    if (_cheatMenu) {
        _cheatMenu->OpenMenu();
    } else {
        // The reference is kept, so the template is instantiated once and later gestures take the
        // branch above.
        _cheatMenu = Instantiate(cheatMenuTemplate).Get<Cheats::CheatMenu>();
    }
}

void CheatMenuCreator::OnCreated() {
    Scenes::KeepAcrossLoads(Object());
    RestBetween<CheatMenuOpenedEvent, CheatMenuClosedEvent>();
}

void CheatMenuCreator::OnGesture() {
    if (CheatMenuCheckVersion()) OpenCheatMenu();
}

} // namespace Korvale::Common::Cheat
