/*
 * Builds the pieces that change how the character travels: treadmills, dividers and portals. A
 * treadmill and a divider each lay a trigger zone over a stretch of road and dress it with models
 * sized to the length in the level file. A portal is a pair of rings tied together by one Portal
 * component: the entrance is a target that refers to it, and the exit is a hidden ring placed
 * further down the track. Places and limits that make no sense are reported against their field in
 * the level file.
 */
#include "content/Level/NearFade.h"
#include "content/Track/Pieces.h"
#include "content/Track/TrackKit.h"
#include "game/Gameplay/Collideables/CollideableVisualController.h"
#include "game/Gameplay/Collideables/CorridorSplitter.h"
#include "game/Gameplay/Collideables/Treadmill.h"
#include "game/Obtacles/Props/MaterialOffsetMover.h"
#include "game/Portal/EntrancePortal.h"
#include "game/Portal/Portal.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Rendering/Model.h"

namespace Content {
namespace {

constexpr float kBeltWidth = 2.6f;
constexpr float kChevronsPerUnit = 0.4f;
constexpr float kBeltScroll = 1.6f;
constexpr Color kFastColor = Color::Hex(0xFF8A1F);
constexpr Color kSlowColor = Color::Hex(0x2E9BFF);
constexpr float kDividerSegment = 4.0f;
/// Room to ease over to one side before the divider itself begins.
constexpr float kDividerLeadIn = 3.0f;
constexpr float kExitScale = 1.3f;
/// From the camera.
constexpr float kPortalClearFrom = 7.0f;
constexpr float kPortalGoneAt = 3.0f;
constexpr Color kEntranceColor = Color::Hex(0x4FE3FF);
constexpr Color kExitColor = Color::Hex(0xFFB04A);

// The lower bound is one divider segment, so that a divider has at least one.
float LengthOf(const DataNode& data) {
    return data["length"].InRange(kDividerSegment, 200.0f);
}

SceneObject& AddBelt(SceneObject& treadmill, float length, bool isFast) {
    SceneObject& belt = Paint(AddModel(treadmill, "track/Belt"), isFast ? kFastColor : kSlowColor);
    // Stretched by the length and moved on by half of it, so that the belt starts at the piece's
    // origin instead of being centred there.
    belt.SetLocalScale({1.0f, 1.0f, length}).SetLocalPosition(kForward * (length / 2.0f));
    // Tiling grows with the length, or long belts would show stretched chevrons: 10 units give 4
    // repeats. Slow belts get a negative value, which turns the pattern round while the scroll
    // speed stays the same.
    belt.Get<MeshRenderer>().material.SetFloat("_Tiling",
                                               length * (isFast ? kChevronsPerUnit : -kChevronsPerUnit));
    belt.Add<MaterialOffsetMover>().offsetMoveSpeed = kBeltScroll;
    return belt;
}

} // namespace

void BuildTreadmill(SceneObject& piece, const DataNode& data) {
    const float length = LengthOf(data);
    AddZone(piece, {kBeltWidth, 4.0f, length}).SetCenter({0.0f, 2.0f, length / 2.0f});
    AddModel(piece, "track/BeltRails")
        .SetLocalScale({1.0f, 1.0f, length})
        .SetLocalPosition(kForward * (length / 2.0f));
    for (const float z : {0.0f, length}) AddModel(piece, "track/BeltRoller").SetLocalPosition(kForward * z);

    auto& treadmill = piece.Add<Treadmill>();
    treadmill.speedMultiplier = data["speed"].InRange(0.2f, 3.0f);
    // A multiplier of exactly 1 counts as fast.
    const bool isFast = treadmill.speedMultiplier >= 1.0f;
    AddBelt(piece, length, isFast);

    auto& label = piece.Add<CollideableVisualController>();
    label.headerText = AddTrackText(piece, "% SPEED", {0.0f, 0.55f, -0.3f}, 0.55f);
    label.valueText = AddTrackText(piece, "", {0.0f, 1.3f, -0.3f}, 1.0f,
                                   Lerp(isFast ? kFastColor : kSlowColor, kWhite, 0.45f));
    // The label works in whole per cent, so a change of 0.25 is shown as 25. The value text starts
    // out empty and relies on this event.
    treadmill.OnChangeValues.Add(
        label, [&label](float change) { label.OnDoorHealthChange(std::round(change * 100.0f)); });
}

void BuildDivider(SceneObject& piece, const DataNode& data) {
    // The length is rounded to whole segments: 13 becomes 3 segments, 12 units long.
    const int segments = RoundToInt(LengthOf(data) / kDividerSegment);
    // For those 3 segments the zone is 15 deep with its centre at 4.5, so it runs from 3 units
    // before the piece to the end of the last segment.
    const float reach = static_cast<float>(segments) * kDividerSegment + kDividerLeadIn;
    AddZone(piece, {4.0f * kRoadHalfWidth, 4.0f, reach})
        .SetCenter({0.0f, 2.0f, reach / 2.0f - kDividerLeadIn});
    piece.Add<CorridorSplitter>();
    AddModel(piece, "track/Signpost");
    for (int i = 0; i < segments; ++i)
        AddModel(piece, "track/Divider")
            .SetLocalPosition(kForward * (kDividerSegment * static_cast<float>(i)));
}

void BuildPortal(SceneObject& piece, const DataNode& data) {
    auto& portal = piece.Add<Portal>();
    data.Read("limits", portal.targetLimits);
    // Checked as they stand in the component after reading. Equal limits are allowed and leave a
    // single x.
    const Vector2 limits = portal.targetLimits;
    if (limits.x < -kRoadHalfWidth || limits.x > limits.y || limits.y > kRoadHalfWidth)
        data["limits"].Fail("expected [lowest x, highest x] on the road");
    const Vector3 exitPlace = PlaceOf(piece, data["exit"]);
    // The exit must be more than a lane's width further on: from an entrance at z 50, an exit at
    // 53 is still refused.
    if (exitPlace.z <= piece.Position().z + kLaneWidth)
        data["exit"].Fail("expected a place beyond the entrance");

    SceneObject& entrance = AddAnimatedModel(piece, "Portal", "Portal");
    AddTarget(entrance, {2.2f, 4.0f, 0.4f});
    entrance.Add<NearFade>(kPortalClearFrom, kPortalGoneAt);
    entrance.Add<AudioSource>(Sound("Portal"));
    entrance.Add<EntrancePortal>().portal = portal;
    AddAura(entrance, "Twinkle", {0.0f, 2.2f, -0.5f}, kEntranceColor);
    Paint(AddModel(piece, "track/RuneCircle"), kEntranceColor);

    // The camera follows the character through the exit, which is therefore a wide, open ring.
    SceneObject& exit =
        AddAnimatedModel(piece, "PortalExit", "Portal").SetPosition(exitPlace).SetActive(false);
    exit.SetLocalScale(kExitScale).Child("Swirl").SetActive(false);
    exit.Add<NearFade>(kPortalClearFrom, kPortalGoneAt);
    AddAura(exit, "Twinkle", kUp * 2.1f, kExitColor);
    // Entrance and exit do not know each other; both are reached through the Portal on the piece.
    portal.exitPortalTransform = exit;
    // Belongs to the piece and not to the exit, so the circle marks the spot while the exit itself
    // is still inactive.
    Paint(AddModel(piece, "track/RuneCircle"), kExitColor).SetPosition(exitPlace);
}

} // namespace Content
