/*
 * Builds a scene for watching remote values arrive; the parameter table goes in first, because the
 * logger and the kit may read it as soon as they are enabled.
 */
#include "content/Publisher/RemoteDemoScene.h"

#include "content/Publisher/PublisherKit.h"
#include "content/Scenes/FirstGameScene.h"
#include "framework/GameParameters/GameParameterTableTest.h"
#include "publisher/Firebase/RemoteConfig/RemoteConfigTest.h"

namespace Content {

void BuildRemoteDemoScene(Platform::SceneObject& scene) {
    AddGameParameterTable(scene);
    scene.AddChild("ChangeLogger").Add<Korvale::Varnel::Common::GameParameterTableTest>();
    AddPublisherKit(scene);
    scene.AddChild("RemoteValueLabel").Add<PellodorSDK::RemoteConfigTest>();
}

} // namespace Content
