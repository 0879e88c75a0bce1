#include "content/Level/Scenery/Scenery.h"

#include <string>

#include "content/Layers.h"
#include "game/Core/ParticleSwitcher.h"
#include "game/Core/SetPosition.h"
#include "game/Gameplay/Camera/CameraFollowController.h"
#include "platform/Physics/Collider.h"
#include "platform/Rendering/Model.h"
#include "platform/Rendering/ParticleSystem.h"
#include "platform/Scene/SceneObject.h"

namespace Content {
namespace {

constexpr float kSegmentLength = 20.0f;
constexpr float kStartZ = -20.0f;
constexpr float kRoadPastLastRow = 30.0f;
constexpr float kRoadWidth = 11.0f;

SceneObject& AddStrip(SceneObject& scenery, const std::string& model, float endZ) {
    SceneObject& strip = scenery.AddChild("Strip").SetActive(false);
    for (float z = kStartZ; z < endZ; z += kSegmentLength)
        AddModel(strip, model).SetLocalPosition(kForward * z);
    return strip;
}

void AddGround(SceneObject& scenery, float endZ) {
    SceneObject& ground = scenery.AddChild("Ground", {0.0f, -1.0f, (kStartZ + endZ) * 0.5f});
    ground.SetLayer(Layers::kGround).Add<BoxCollider>(Vector3{kRoadWidth, 2.0f, endZ - kStartZ});
}

/// Fireflies that keep ahead of the character, over the middle of the road.
void AddMotes(SceneObject& scenery, SceneObject& player) {
    SceneObject& carrier = scenery.AddChild("Motes");
    carrier.Add<CameraFollowController>().target = player;
    SceneObject& motes = carrier.AddChild("Emitter", {0.0f, 3.0f, 24.0f});
    auto& lock = motes.Add<SetPosition>();
    lock.isYFree = lock.isZFree = true;
    motes.Add<ParticleSystem>("run/Motes");
    motes.Add<ParticleSwitcher>();
}

} // namespace

void AddScenery(LevelParts& level) {
    SceneObject& scenery = level.root.AddChild("Scenery");
    const float endZ = level.lastRowZ + kRoadPastLastRow;
    for (const char* set : {"Dusk", "Frost", "Ember"}) {
        level.boss->Roads.emplace_back(
            AddStrip(scenery, fmt::format("scenery/{}Road", set), endZ).SetName(fmt::format("{}Road", set)));
        level.boss->Buildings.emplace_back(AddStrip(scenery, fmt::format("scenery/{}Buildings", set), endZ)
                                               .SetName(fmt::format("{}Buildings", set)));
    }
    AddGround(scenery, endZ);
    AddMotes(scenery, *level.player);
}

} // namespace Content
