#include "content/Scenes/FirstGameScene.h"

#include "content/Publisher/PublisherKit.h"
#include "content/Scenes/LoadingScreen.h"
#include "content/Scenes/Toasts.h"
#include "content/Tools/DeveloperTools.h"
#include "framework/GameParameters/GameParameterTable.h"
#include "framework/LevelManagement/LoadFirstLevelOnInit.h"
#include "platform/Data/Assets.h"

namespace Content {

using namespace Korvale::Varnel::Common;

void AddGameParameterTable(SceneObject& root) {
    auto& table = root.AddChild("GameParameterTable").Add<GameParameterTable>();
    table.parameters = Assets::Json("tables/GameParameters").As<std::vector<GameParameter>>();
}

void BuildFirstGameScene(SceneObject& root) {
    // The table comes first, because the others may read it as soon as they are enabled.
    AddGameParameterTable(root);
    AddLoadingScreen(root);
    AddToasts(root);
    root.AddChild("LoadFirstLevel").Add<LoadFirstLevelOnInit>();
    // After the loader, so that the session's first event knows the level.
    AddPublisherKit(root);
    AddCheats(root);
}

} // namespace Content
