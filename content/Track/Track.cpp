#include "content/Track/Track.h"

#include "content/Track/Pieces.h"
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

float BuildTrack(SceneObject& track, const DataNode& level, WandManager& wands) {
    level.AllowOnly({"length", "pieces"});
    const float length = level["length"].InRange(kShortestLevel, kLongestLevel);
    track.Add<TrackContext>().wands = wands;
    AddManagers(track);
    for (const DataNode& piece : level["pieces"].Items()) {
        if (AddPiece(track, piece).Position().z > length)
            piece["z"].Fail("expected a place before the finish line");
    }
    return length;
}

} // namespace Content
