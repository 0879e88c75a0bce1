/*
 * Turns a level file into a track: it sets up the shared context on the root, adds the managers
 * for potions and garbage, then builds the pieces in the order of the file. Pieces find the wands,
 * pets and finish line by looking up their parents for that context.
 */
#include "content/Track/Track.h"

#include "content/Track/Pieces.h"
#include "content/Track/TrackKit.h"
#include "game/LiquidSystem/PotionManager.h"
#include "game/LiquidSystem/PotionUpgradeManager.h"
#include "game/Obtacles/GarbageCan.h"
#include "platform/Data/Assets.h"

namespace Content {
namespace {

constexpr float kShortestLevel = 20.0f;
constexpr float kLongestLevel = 10000.0f;
/// Bottles slide along the left edge, where every cauldron has its pump.
constexpr float kPotionPathX = -5.4f;

void AddManagers(SceneObject& track) {
    track.AddChild("GarbageCan").Add<GarbageCan>();
    SceneObject& potions = track.AddChild("Potions");
    potions.Add<PotionManager>().potionPath = potions.AddChild("PotionPath", kRight * kPotionPathX);
    potions.Add<PotionUpgradeManager>().bottleUpgradesList =
        Assets::Load<PotionUpgradeTable>("tables/Bottles").sizes;
}

} // namespace

float BuildTrack(SceneObject& track, const DataNode& level, WandManager& wands, PetManager& pets) {
    level.AllowOnly({"length", "pieces"});
    auto& context = track.Add<TrackContext>();
    context.wands = wands;
    context.pets = pets;
    // Must be set before any piece is added: PlaceOf measures against it, and with the initial 0
    // it would refuse every place.
    context.finishZ = level["length"].InRange(kShortestLevel, kLongestLevel);
    AddManagers(track);
    for (const DataNode& piece : level["pieces"].Items()) AddPiece(track, piece);
    return context.finishZ;
}

} // namespace Content
