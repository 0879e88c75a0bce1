#pragma once

#include <string>
#include <string_view>

#include "content/Level/Effects.h"
#include "content/Prelude.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "game/Gameplay/Wand/WandManager.h"
#include "game/Obtacles/Obstacle.h"
#include "platform/Data/DataNode.h"
#include "platform/Physics/Collider.h"
#include "platform/Rendering/WorldText.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

// What the track's pieces are put together from.

/// About the height at which projectiles fly.
inline constexpr float kShotHeight = 1.5f;
inline constexpr float kLaneWidth = 3.0f;
/// No piece stands further from the middle of the road.
inline constexpr float kRoadHalfWidth = 5.0f;

inline constexpr Color kTrackGreen = Color::Hex(0x2FD873);
inline constexpr Color kTrackBlue = Color::Hex(0x2E9BFF);
inline constexpr Color kTrackRed = Color::Hex(0xFF3B4E);
inline constexpr Color kTrackGold = Color::Hex(0xFFD24A);

/// Stands on the track's root, for pieces that refer to the scene around them.
struct TrackContext final : Component {
    Ref<WandManager> wands;
    Ref<PetManager> pets;
    float finishZ = 0.0f;
};

const TrackContext& TrackOf(const SceneObject& piece);

/// A field that may be left out, but must lie in a range.
template <class T>
T NumberOr(const DataNode& data, std::string_view key, T fallback, T min, T max) {
    const auto field = data.Find(key);
    return field ? field->InRange(min, max) : fallback;
}
int HealthOf(const DataNode& data);
int MoneyOf(const DataNode& data);
/// How far a moving gate or wall goes, and how long it takes.
float MoveDistanceOf(const DataNode& data);
float MoveSecondsOf(const DataNode& data);
/// A place on the piece's road before the finish line, written `[x, z]`.
Vector3 PlaceOf(const SceneObject& piece, const DataNode& field);

/// Triggers stand on their object's origin. A target meets projectiles and the character, a zone the
/// character alone.
Collider& AddTarget(SceneObject& object, Vector3 size);
Collider& AddZone(SceneObject& object, Vector3 size);

WorldText& AddTrackText(SceneObject& parent, std::string text, Vector3 position, float fontSize,
                        Color color = kWhite);
/// A model of data/models/track that moves by an animation of data/animations/track.
SceneObject& AddAnimatedModel(SceneObject& parent, std::string_view model, std::string_view animation,
                              Vector3 position = {});
/// Multiplies the colours of the object's meshes and those below it.
SceneObject& Paint(SceneObject& model, Color color);
/// An effect that plays for as long as its object is active.
SceneObject& AddAura(SceneObject& parent, std::string_view effect, Vector3 position, Color tint = kWhite);
Template TrackEffect(std::string_view effect, Color tint = kWhite);

/// An obstacle with a health label that goes when the obstacle does.
Obstacle& AddObstacle(SceneObject& object, int health, Vector3 size);
/// For when the obstacle is shot to pieces or rammed open.
void WhenGone(Obstacle& obstacle, const Callback<>& action);
/// Makes a child of the obstacle flinch at each hit.
void FlinchOnHit(Obstacle& obstacle, SceneObject& look);

// Actions to wire to events.
Callback<> Hide(SceneObject& object);
Callback<> Shrink(SceneObject& object);
Callback<> SwitchCollider(Collider& collider, bool isOn);
/// A sound, and an effect at the height of the shots above that object.
Callback<> Flourish(SceneObject& at, std::string sound, Template effect);

} // namespace Content
