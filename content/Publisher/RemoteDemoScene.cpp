#include "content/Publisher/RemoteDemoScene.h"

#include "content/Publisher/PublisherKit.h"
#include "content/Scenes/FirstGameScene.h"
#include "publisher/Firebase/RemoteConfig/RemoteConfigTest.h"

namespace Content {

void BuildRemoteDemoScene(Platform::SceneObject& scene) {
    AddGameParameterTable(scene);
    AddPublisherKit(scene);
    scene.AddChild("RemoteValueLabel").Add<PellodorSDK::RemoteConfigTest>();
}

} // namespace Content
