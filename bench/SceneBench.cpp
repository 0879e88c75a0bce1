#include <benchmark/benchmark.h>

#include "platform/Scene/Lifecycle.h"

namespace {

using namespace Platform;

class Spark final : public Component {
    void OnFrame() override {}
};

/// The whole life of a small object, as every projectile and hit effect has one.
void BM_SpawnAndDestroy(benchmark::State& state) {
    const Template spark("Spark", [](SceneObject& object) { object.AddChild("Glow").Add<Spark>(); });
    for ([[maybe_unused]] auto iteration : state) {
        DestroyImmediate(Instantiate(spark, kForward));
        Lifecycle::FreeDestroyed();
    }
}
BENCHMARK(BM_SpawnAndDestroy);

} // namespace
