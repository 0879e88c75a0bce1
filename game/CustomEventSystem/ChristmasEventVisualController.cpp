/*
 * Reads the event switch when the component is created and gives the two lists opposite active
 * states. A later change shows only after another call to one of the public methods.
 */
#include "game/CustomEventSystem/ChristmasEventVisualController.h"

#include "game/Core/ObjectLists.h"
#include "game/CustomEventSystem/ChristmasEventManager.h"

namespace Korvale::Game {

void ChristmasEventVisualController::Init() {
    HandleEventObjects(ChristmasEventManager::IsChristmasActiveOnRemoteConfig());
}

void ChristmasEventVisualController::HandleEventObjects(bool isXmas) {
    SetAllActive(christmasObjects, isXmas);
    SetAllActive(defaultObjects, !isXmas);
}

} // namespace Korvale::Game
