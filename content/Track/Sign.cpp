#include <algorithm>
#include <string>

#include "content/Kit/Kit.h"
#include "content/Track/Pieces.h"
#include "content/Track/TrackKit.h"
#include "game/Gameplay/Player/Player.h"
#include "platform/Tween/Tweens.h"

namespace Content {
namespace {

using namespace Kit;

/// The words show on this much road before the sign's z: three seconds.
constexpr float kStretch = 24.0f;
/// Keeps them off the start screen.
constexpr float kEarliestZ = 2.0f;
constexpr float kPopDuration = 0.25f;

/// Shows a plaque on the screen while the character is in its zone. Words over the road itself would be too
/// small from afar, hidden by gates on the way and behind the level's number when near.
class Sign final : public Component {
public:
    Ref<SceneObject> plaque;

private:
    void OnTriggerEnter(Collider& other) override {
        if (!other.Object().Has<Player>()) return;
        Tweens::Kill(*plaque);
        Tweens::Scale(plaque->SetActive(true), 1.0f, kPopDuration).SetEase(Ease::OutBack);
    }

    void OnTriggerExit(Collider& other) override {
        if (!other.Object().Has<Player>()) return;
        Tweens::Kill(*plaque);
        Shrink (*plaque)();
    }
};

SceneObject& AddPlaque(SceneObject& piece, std::string text) {
    SceneObject& canvas = AddCanvas(piece, "Words", Order::kSteering);
    SceneObject& plaque = AddCard(canvas, "Plaque", Top({456, 62}, {0, -120})).Object();
    AddLabel(plaque, std::move(text), Fill(10), kButtonText, kGold);
    return plaque.SetLocalScale(0.0f).SetActive(false);
}

} // namespace

void BuildSign(SceneObject& piece, const DataNode& data) {
    const float stretch = std::clamp(piece.Position().z - kEarliestZ, 0.0f, kStretch);
    AddZone(piece, {4.0f * kRoadHalfWidth, 4.0f, stretch}).SetCenter({0.0f, 2.0f, -stretch / 2.0f});
    piece.Add<Sign>().plaque = AddPlaque(piece, data["text"].As<std::string>());
}

} // namespace Content
