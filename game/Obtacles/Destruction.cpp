#include "game/Obtacles/Destruction.h"

#include "framework/Utility/Extensions.h"
#include "game/Core/OwnSound.h"
#include "game/Obtacles/GarbageCan.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Random.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr int kKnockSideways = 250;
constexpr int kKnockUpMin = 400;
constexpr int kKnockUpMax = 500;
constexpr float kKnockBackMin = 400.0f;
constexpr float kKnockBackMax = 600.0f;
constexpr float kKnockPointSpread = 0.5f;

constexpr float kBlastForce = 2500.0f;
constexpr float kBlastRadius = 15.0f;
const Vector3 kBlastOffset{0.0f, -3.0f, 3.0f};

constexpr float kBrickVolume = 0.5f;
constexpr float kIceVolumeMin = 0.01f;
constexpr float kIceVolumeMax = 0.12f;
constexpr float kVineRetreatZ = -5.0f;
constexpr float kVineRetreatDuration = 0.75f;

void Discard(SceneObject& part) {
    part.SetParent(&GarbageCan::Instance().Object());
}

RigidBody& Loosen(SceneObject& part) {
    Discard(part);
    return part.Get<RigidBody>().SetKinematic(false);
}

} // namespace

void Destruction::OnHit(float percentage) {
    if (_parts.empty()) return;
    OnStruck();
    while (!_parts.empty() &&
           static_cast<float>(PartsLeft()) / static_cast<float>(_partAmount) >= percentage) {
        const auto chosen = _parts.begin() + Extensions::GetRandomIndex(_parts);
        const Ref<SceneObject> part = *chosen;
        _parts.erase(chosen);
        Shed(*part);
    }
}

void Destruction::Knock(SceneObject& part, const Sound& sound, float volume) const {
    RigidBody& body = Loosen(part);
    part.Add<AudioSource>(sound, volume).Play();

    RandomGenerator& random = Random();
    const Vector3 force{static_cast<float>(random.Range(-kKnockSideways, kKnockSideways)),
                        static_cast<float>(random.Range(kKnockUpMin, kKnockUpMax)),
                        -random.Range(kKnockBackMin, kKnockBackMax)};
    const Vector3 offset{random.Range(-kKnockPointSpread, kKnockPointSpread), -1.0f, -1.0f};
    body.AddForceAtPosition(force, Object().Position() + offset);
}

void Destruction::Blast(SceneObject& part, const Template& effect) const {
    Instantiate(effect, part.Position());
    Loosen(part).AddExplosionForce(kBlastForce, Object().Position() + kBlastOffset, kBlastRadius);
}

void Destruction::OnEnabled() {
    _parts = GatherParts();
    _partAmount = PartsLeft();
}

void BrickDestruction::Shed(SceneObject& part) {
    Knock(part, Extensions::GetRandomItem(audioClips), kBrickVolume);
}

void IceDestruction::Shed(SceneObject& part) {
    Knock(part, iceAudio, Random().Range(kIceVolumeMin, kIceVolumeMax));
}

std::vector<Ref<SceneObject>> PlankDestruction::GatherParts() const {
    std::vector<Ref<SceneObject>> parts;
    for (const SceneObject* board : Object().Children()) {
        for (SceneObject* part : board->Children()) {
            if (part->Has<RigidBody>()) parts.emplace_back(part);
        }
    }
    return parts;
}

void PlankDestruction::OnStruck() {
    if (IsWhole()) PlayOwnSound(*this);
}

void PlankDestruction::Shed(SceneObject& part) {
    Blast(part, plankParticle);
}

void NaturalBranches::OnStruck() {
    PlayOwnSound(*this);
}

void NaturalBranches::Shed(SceneObject& part) {
    Blast(part, branchParticle);
}

void LongWines::OnStruck() {
    PlayOwnSound(*this);
}

void LongWines::Shed(SceneObject& part) {
    Instantiate(WineParticle, part.Position());
    Tweens::LocalMoveZ(part, kVineRetreatZ, kVineRetreatDuration).OnComplete(part, [&part] {
        Discard(part);
    });
}

} // namespace Korvale::Game
