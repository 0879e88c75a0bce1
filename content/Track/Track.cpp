#include "content/Track/Track.h"

#include "content/Level/Treasure.h"

namespace Content {

float BuildTrack(SceneObject& track, const DataNode& level) {
    for (const DataNode& piece : level["pieces"].Items()) {
        const bool isCoin = piece["kind"].OneOf<bool>("piece", {{"coin", true}, {"chest", false}});
        const Vector3 place{piece.Get("x", 0.0f), isCoin ? 1.0f : 0.0f, piece["z"].As<float>()};
        if (isCoin) {
            BuildCoin(track.AddChild("Coin", place), piece.Get("value", 5));
        } else {
            BuildLoneChest(track.AddChild("LoneChest", place), piece["health"].As<int>());
        }
    }
    return level["length"].InRange(20.0f, 2000.0f);
}

} // namespace Content
