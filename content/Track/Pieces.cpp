/*
 * Turns an entry of level data into objects on the track. KindOf finds the entry's kind in a table
 * and checks its fields, then Build adds a child under the parent and lets the kind's builder fill
 * it. Field names are checked before an object is created.
 */
#include "content/Track/Pieces.h"

#include <algorithm>

#include "content/Track/Gates.h"
#include "content/Track/TrackKit.h"

namespace Content {
namespace {

using Fields = std::vector<std::string_view>;

struct PieceKind {
    std::string_view name;
    void (*build)(SceneObject& piece, const DataNode& data);
    /// Besides "kind", "x" and "z".
    Fields fields;
};

// Built on the first call and not changed after that, so references to its entries stay valid. A
// new kind needs an entry here that names every field its builder reads, or AllowOnly will not let
// the field through.
const std::vector<PieceKind>& PieceKinds() {
    static const std::vector<PieceKind> kinds{
        {"gate", BuildGate, Fields(kGateFields.begin(), kGateFields.end())},
        {"gates", BuildGateRow, {"left", "middle", "right"}},
        {"wandGate", BuildWandGate, {"wand"}},
        {"doubleShot", BuildDoubleShot, {}},
        {"dualWand", BuildDualWand, {}},
        {"wall", BuildWall, {"of", "health", "width", "move", "when", "distance", "seconds"}},
        {"pillar", BuildPillar, {"health", "holds"}},
        {"locket", BuildLocket, {"health"}},
        {"portcullis", BuildPortcullis, {"health", "plate"}},
        {"chest", BuildTrackChest, {"health"}},
        {"egg", BuildEgg, {"pet", "health"}},
        {"coins", BuildCoins, {"money", "count", "toX"}},
        {"cookies", BuildCookies, {"count"}},
        {"piggy", BuildPiggy, {"health", "money", "scatter"}},
        {"keg", BuildKeg, {"health", "radius", "hits"}},
        {"battery", BuildBattery, {"health", "tires"}},
        {"carousel", BuildCarousel, {"riders", "speed"}},
        {"book", BuildBook, {"health", "money"}},
        {"fairy", BuildFairy, {"health"}},
        {"spider", BuildSpider, {"health"}},
        {"wizard", BuildWizard, {"health", "money"}},
        {"snare", BuildSnare, {"seconds"}},
        {"bottle", BuildBottle, {}},
        {"iceBottle", BuildIceBottle, {"health"}},
        {"cauldron", BuildCauldron, {"unitsPerLane"}},
        {"treadmill", BuildTreadmill, {"speed", "length"}},
        {"divider", BuildDivider, {"length"}},
        {"portal", BuildPortal, {"exit", "limits"}},
        {"sign", BuildSign, {"text"}},
    };
    return kinds;
}

// commonFields is a copy, so it can grow here: a wandGate from AddPiece may have kind, x, z and
// wand.
const PieceKind& KindOf(const DataNode& data, Fields commonFields) {
    const auto kind = std::ranges::find(PieceKinds(), data["kind"].As<std::string>(), &PieceKind::name);
    // This call must not return for an unknown kind, as the lines below read through the iterator.
    if (kind == PieceKinds().end()) data["kind"].FailUnknown("piece");
    commonFields.insert(commonFields.end(), kind->fields.begin(), kind->fields.end());
    data.AllowOnly(commonFields);
    return *kind;
}

SceneObject& Build(const PieceKind& kind, SceneObject& parent, Vector3 position, const DataNode& data) {
    // The child is placed before it is built, because builders read positions and look up the
    // track from it.
    SceneObject& piece = parent.AddChild(std::string(kind.name), position);
    kind.build(piece, data);
    return piece;
}

} // namespace

SceneObject& AddPiece(SceneObject& parent, const DataNode& data) {
    const PieceKind& kind = KindOf(data, {"kind", "x", "z"});
    const float x = NumberOr(data, "x", 0.0f, -kRoadHalfWidth, kRoadHalfWidth);
    // z has no default, unlike x.
    return Build(kind, parent, {x, 0.0f, data["z"].InRange(0.0f, TrackOf(parent).finishZ)}, data);
}

SceneObject& AddCarriedPiece(SceneObject& parent, const DataNode& data) {
    const PieceKind& kind = KindOf(data, {"kind"});
    SceneObject& piece = Build(kind, parent, {}, data);
    // Scales a single gate from 4.76 to about 3.14 wide; a row of gates is not touched.
    if (kind.build == BuildGate) piece.SetLocalScale(kLaneGateScale);
    return piece;
}

} // namespace Content
