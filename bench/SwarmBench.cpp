#include <filesystem>

#include <benchmark/benchmark.h>

#include "platform/Engine/Engine.h"
#include "platform/Physics/Physics.h"
#include "platform/Scene/Scenes.h"
#include "platform/Time/Time.h"

namespace {

using namespace Platform;

constexpr int kBoxCount = 200;
constexpr int kLaneCount = 9;
constexpr int kSphereLayer = 31;
constexpr float kSpread = 60.0f;
constexpr float kRange = 500.0f;

/// Hears its steps and contacts, and starts again at the end of its range.
class Flyer final : public Component {
public:
    explicit Flyer(std::int64_t& contacts) : _contacts(contacts) {}

private:
    void OnPhysicsStep() override {
        if (Object().Position().z > kRange) Object().Translate(kForward * -kRange);
    }

    void OnTriggerEnter(Collider& /*other*/) override { ++_contacts; }

    std::int64_t& _contacts;
};

void BuildSwarm(SceneObject& root, int sphereCount, std::int64_t& contacts) {
    for (int i = 0; i < kBoxCount; ++i) {
        const Vector3 position(static_cast<float>(i % 3 - 1) * 3.25f, 0.0f,
                               static_cast<float>(i / 3) * 10.0f);
        root.AddChild("Box", position).Add<BoxCollider>(Vector3(2.0f)).SetTrigger(true);
    }
    for (int i = 0; i < sphereCount; ++i) {
        const float z = kSpread * static_cast<float>(i) / static_cast<float>(sphereCount);
        SceneObject& sphere =
            root.AddChild("Sphere", {static_cast<float>(i % kLaneCount - kLaneCount / 2), 0.0f, z});
        sphere.SetLayer(kSphereLayer).Add<SphereCollider>(0.3f).SetTrigger(true);
        sphere.Add<Flyer>(contacts);
        auto& body = sphere.Add<RigidBody>();
        body.useGravity = false;
        body.SetVelocity(kForward * 50.0f);
    }
}

/// One iteration is a frame with one physics step. Like projectiles, the spheres do not meet each other.
void BM_Swarm(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "glimmerlane-swarm-bench";
    std::int64_t contacts = 0;
    {
        Engine engine({.dataFolder = folder, .seed = 1});
        Physics::SetLayersMeet(kSphereLayer, kSphereLayer, false);
        const std::string scene = "Swarm" + std::to_string(Scenes::Count());
        Scenes::Register(
            scene, [&](SceneObject& root) { BuildSwarm(root, static_cast<int>(state.range(0)), contacts); });
        engine.Start({.firstScene = scene});
        for ([[maybe_unused]] auto iteration : state) engine.Frame(Time::kPhysicsStep);
    }
    state.counters["contacts"] = {static_cast<double>(contacts), benchmark::Counter::kAvgIterations};
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_Swarm)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
