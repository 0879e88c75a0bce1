#pragma once

#include "framework/LevelManagement/LevelServiceLocator.h"
#include "framework/Utility/InitActionComponent.h"

namespace Korvale::Varnel::Common::inline LevelManagement {

/// Starts the game by asking for the level at which the player left off.
class LoadFirstLevelOnInit final : public InitActionComponent {
private:
    void PerformAction() override { LevelServiceLocator::Instance().ActiveLoader().LoadFirstLevel(); }
};

} // namespace Korvale::Varnel::Common::inline LevelManagement
