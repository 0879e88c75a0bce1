#include "content/Level/Scenery/Scenery.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "content/Layers.h"
#include "content/Level/Scenery/SceneryTable.h"
#include "content/Level/Tables.h"
#include "game/Core/ParticleSwitcher.h"
#include "game/Core/SetPosition.h"
#include "game/Gameplay/Camera/CameraFollowController.h"
#include "platform/Physics/Collider.h"
#include "platform/Rendering/Atmosphere.h"
#include "platform/Rendering/Model.h"
#include "platform/Rendering/ParticleSystem.h"
#include "platform/Scene/SceneObject.h"

namespace Content {
namespace {

constexpr float kSegmentLength = 20.0f;
constexpr float kRoadWidth = 11.0f;
constexpr float kStartZ = -10.0f;
/// The road ends under the rim of the arena.
constexpr float kRoadPastLastRow = 14.0f;
/// Behind the road's end, props keep this far to the side of the arena, and go on for this long.
constexpr float kArenaClearance = 22.0f;
constexpr float kPropsPastRoad = 120.0f;
/// Deep in the fog, yet short of where nothing is drawn.
constexpr float kHorizonDistance = 112.0f;
const Vector3 kWeatherCenter{0.0f, 4.0f, 30.0f};

/// A child that keeps its distance ahead of the character, over the middle of the road.
SceneObject& AddEscort(SceneObject& parent, std::string name, Vector3 position, SceneObject& player) {
    SceneObject& carrier = parent.AddChild(std::move(name));
    carrier.Add<CameraFollowController>().target = player;
    SceneObject& escort = carrier.AddChild("Centred", position);
    auto& lock = escort.Add<SetPosition>();
    lock.isYFree = lock.isZFree = true;
    return escort;
}

void BuildRoad(SceneObject& road, const ScenerySet& set, float endZ) {
    for (float z = endZ; z > kStartZ; z -= kSegmentLength) {
        SceneObject& segment = AddModel(road, set.road).SetLocalPosition(kForward * (z - kSegmentLength));
        segment.Add<ParticleSystem>("scenery/Lamps").tint = set.lampColor;
    }
}

void BuildLand(SceneObject& land, const ScenerySet& set, float roadEndZ, SceneObject& player) {
    land.Add<Atmosphere>(set.ambience);
    AddModel(AddEscort(land, "Horizon", kForward * kHorizonDistance, player), set.horizon);
    SceneObject& weather = AddEscort(land, "Weather", kWeatherCenter, player);
    weather.Add<ParticleSystem>(set.weather);
    weather.Add<ParticleSwitcher>();

    for (const SceneryProp& prop : set.props) {
        const bool passesArena = std::abs(prop.position.x) >= kArenaClearance;
        const float endZ = roadEndZ + (passesArena ? kPropsPastRoad : -kSegmentLength * 0.5f);
        for (Vector3 place = prop.position; place.z < endZ; place.z += SceneryTable::kStretch) {
            AddModel(land, prop.model)
                .SetLocalPosition(place)
                .SetLocalEulerAngles(kUp * prop.turn)
                .SetLocalScale(prop.scale);
        }
    }
}

void AddGround(SceneObject& scenery, float endZ) {
    SceneObject& ground = scenery.AddChild("Ground", {0.0f, -1.0f, (kStartZ + endZ) * 0.5f});
    ground.SetLayer(Layers::kGround).Add<BoxCollider>(Vector3{kRoadWidth, 2.0f, endZ - kStartZ});
}

} // namespace

void AddScenery(LevelParts& level) {
    SceneObject& scenery = level.root.AddChild("Scenery");
    const float endZ = level.lastRowZ + kRoadPastLastRow;
    const std::vector<ScenerySet>& sets = Tables::Scenery().sets;
    // The level is drawn once before the boss manager makes the same choice in its first frame.
    const ScenerySet& current = sets[static_cast<std::size_t>(level.boss->PassedBossAmount()) % sets.size()];
    for (const ScenerySet& set : sets) {
        SceneObject& road = scenery.AddChild(set.name + "Road").SetActive(&set == &current);
        BuildRoad(road, set, endZ);
        level.boss->Roads.emplace_back(road);

        SceneObject& land = scenery.AddChild(set.name + "Buildings").SetActive(&set == &current);
        BuildLand(land, set, endZ, *level.player);
        level.boss->Buildings.emplace_back(land);
    }
    AddGround(scenery, endZ);
}

} // namespace Content
