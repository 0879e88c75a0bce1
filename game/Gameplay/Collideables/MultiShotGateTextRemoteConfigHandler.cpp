/*
 * Sets the listed objects active or inactive once, on the first frame.
 */
#include "game/Gameplay/Collideables/MultiShotGateTextRemoteConfigHandler.h"

#include "framework/GameParameters/GameParameterTable.h"
#include "framework/InterfaceBus/InterfaceBus.h"
#include "game/Core/ObjectLists.h"

namespace Korvale::Game {
namespace {

constexpr std::string_view kEnabledParameter = "multiShotGateTextEnabled";

} // namespace

void MultiShotGateTextRemoteConfigHandler::HandleObjects(bool active) {
    SetAllActive(objectsToHandleWithRemoteConfig, active);
}

void MultiShotGateTextRemoteConfigHandler::OnFirstFrame() {
    // Without a parameter table the objects keep the state they had in the scene. With one, 1
    // shows them and any other number hides them.
    if (InterfaceBus<GameParameterTable>::Get())
        HandleObjects(GameParameterTable::ReadInt(kEnabledParameter, 1) == 1);
}

} // namespace Korvale::Game
