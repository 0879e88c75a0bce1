#include "content/Level/LevelScene.h"

#include <string>

#include "content/Layers.h"
#include "content/Level/Cameras.h"
#include "content/Level/Character.h"
#include "content/Level/Ending.h"
#include "content/Level/LevelParts.h"
#include "content/Level/Managers.h"
#include "content/Level/Scenery/Scenery.h"
#include "content/Level/Screens/Notices.h"
#include "content/Level/Screens/Screens.h"
#include "content/Level/Tables.h"
#include "content/Meta/Meta.h"
#include "content/Pets/PetRoom.h"
#include "content/Pets/PetScreens.h"
#include "content/Track/Track.h"
#include "platform/Data/Assets.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Scene/Scenes.h"

namespace Content {
namespace {

void BuildLevelOrNotice(SceneObject& root, const std::string& name) {
    try {
        BuildLevelScene(root, Assets::Json("levels/" + name));
    } catch (const DataError& error) {
        Log::Error(error.what());
        for (const Ref<SceneObject>& halfBuilt : root.CopyOfChildren()) DestroyImmediate(*halfBuilt);
        AddBrokenLevelScreen(root, error.what());
    }
}

} // namespace

void RegisterLevelScenes() {
    Tables::LoadAll();
    Layers::SetUpMatrix();
    for (const std::string& name : Assets::List("levels", ".json")) {
        Scenes::Register(name, [name](SceneObject& root) { BuildLevelOrNotice(root, name); });
    }
}

// Objects are created, enabled and given their first frame in this order, and rely on it.
void BuildLevelScene(SceneObject& root, const DataNode& file) {
    LevelParts level{root};

    // Managers come before all who read them.
    AddManagers(level);
    AddWandCatalogue(level);
    // The shooter copies the runner view's offset when it is created, after a remote preset has set it.
    AddCameras(level);
    // The deployed pet's traits are applied before the shooter works out its stats.
    AddPetRoom(level);
    AddCharacter(level);
    AddPetHolder(level);

    AddScreens(level);
    AddNotices(level);
    // The start screen opens in the flow's first frame, before the track's potion manager makes its offer.
    AddFlow(level);
    AddPetScreens(level);

    level.finishZ = BuildTrack(root.AddChild("Track"), file, *level.wands, *level.pets);
    AddEnding(level);
    AddScenery(level);
    AddMeta(level);
}

} // namespace Content
