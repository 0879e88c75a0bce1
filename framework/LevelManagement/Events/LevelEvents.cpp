/*
 * Builds the level events that take more than filling in fields. One derives the level's name from
 * the index after the load; the other copies the active loader's indices, and so throws if no
 * loader has registered.
 */
#include "framework/LevelManagement/Events/LevelEvents.h"

#include "framework/LevelManagement/LevelServiceLocator.h"
#include "framework/Utility/Utils.h"

namespace Korvale::Varnel::Common {

LevelLoadCompletedEvent::LevelLoadCompletedEvent(int indexBefore, int indexAfter, bool isReload,
                                                 int virtualBefore, int virtualAfter)
    : CurrentLevelIndexBeforeLoad(indexBefore),
      CurrentLevelIndexAfterLoad(indexAfter),
      IsReload(isReload),
      VirtualLevelIndexBeforeLoad(virtualBefore),
      VirtualLevelIndexAfterLoad(virtualAfter),
      CurrentLevelNameAfterLoad(Utils::GetLevelName(indexAfter)) {}

LevelStartEvent LevelStartEvent::CurrentLevel() {
    const ILevelLoader& loader = LevelServiceLocator::Instance().ActiveLoader();
    return {loader.CurrentLevelIndex(), loader.VirtualCurrentLevelIndex()};
}

} // namespace Korvale::Varnel::Common
