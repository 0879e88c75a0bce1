/*
 * Lays a line of collectible cookies along the track, from one to twenty as the level data asks. A
 * cookie has its own pick-up zone, model and animation. All of them are also listed with a
 * seasonal controller on the piece, which handles them as a group.
 */
#include "content/Track/Pieces.h"
#include "content/Track/TrackKit.h"
#include "game/CustomEventSystem/ChristmasEventVisualController.h"
#include "game/CustomEventSystem/CollectibleCookie.h"
#include "platform/Animation/Animator.h"
#include "platform/Rendering/Model.h"

namespace Content {
namespace {

constexpr int kMostCookies = 20;
constexpr float kCookieSpacing = 3.0f;
constexpr float kCookieScale = 0.8f;
const Vector3 kCookieReach{2.0f, 3.0f, 1.0f};

} // namespace

void BuildCookies(SceneObject& piece, const DataNode& data) {
    // Made once and shared by all the cookies of all such pieces.
    static const Template kCrumbs = SoundEffect("track/Crumbs", "Cookie");

    auto& season = piece.Add<ChristmasEventVisualController>();
    const int count = NumberOr(data, "count", 1, 1, kMostCookies);
    for (int i = 0; i < count; ++i) {
        // The first stands at the piece's origin and the rest follow 3 apart, so twenty reach 57
        // units down the track. What comes next has to leave that room.
        SceneObject& cookie = piece.AddChild("Cookie", {0.0f, 1.0f, kCookieSpacing * static_cast<float>(i)});
        AddZone(cookie, kCookieReach);
        AddModel(cookie, "season/Cookie").SetName("Model").SetLocalScale(kCookieScale);
        cookie.Add<Animator>("track/Cookie");
        cookie.Add<CollectibleCookie>().collectParticle = kCrumbs;
        season.christmasObjects.emplace_back(cookie);
    }
}

} // namespace Content
