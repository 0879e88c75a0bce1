/*
 * Fills the three labels with a snapshot of the level in play; they stay as they are until the
 * next call, which `CheatMenu` makes at each opening.
 */
#include "framework/Packages/TalvaneCheats/CheatCurrentLevelInfoHandler.h"

#include "framework/LevelManagement/LevelServiceLocator.h"
#include "platform/Text/Format.h"

namespace Korvale::Varnel::Cheats {

void CheatCurrentLevelInfoHandler::UpdateInfoLabel() {
    const LevelServiceLocator& services = LevelServiceLocator::Instance();
    const int index = services.ActiveLoader().CurrentLevelIndex();
    const int virtualIndex = services.ActiveLoader().VirtualCurrentLevelIndex();
    // The name is looked up by `index`; `virtualIndex` is only displayed.
    const std::string name = services.ActiveDatabase()[index].Name();

    currentVirtualLevelIndexText->SetText(Format(currentVirtualLevelIndexFormat, virtualIndex));
    currentLevelIndexText->SetText(Format(currentLevelIndexFormat, index));
    currentLevelNameText->SetText(Format(currentLevelNameFormat, name));
}

} // namespace Korvale::Varnel::Cheats
