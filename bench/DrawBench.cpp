#include <benchmark/benchmark.h>

#include "platform/Cameras/Camera.h"
#include "platform/Data/DataNode.h"
#include "platform/Engine/Window.h"
#include "platform/Rendering/BlobShadow.h"
#include "platform/Rendering/Model.h"
#include "platform/Rendering/Renderer.h"
#include "platform/Rendering/WorldText.h"
#include "platform/Scene/Lifecycle.h"

namespace {

using namespace Platform;

constexpr std::string_view kRoad = R"({"shapes": [
    {"box": [12, 4, 10], "at": [0, -2.2, 0], "color": ["#5A4A80", "#8E7FB0"]},
    {"box": [2.7, 0.3, 2.4], "bevel": 0.06, "at": [1.4, -0.15, -3.75], "color": "#C9BBD8", "mirror": "x",
     "repeat": {"count": 4, "step": [0, 0, 2.5]}},
    {"box": [2.7, 0.3, 9.9], "bevel": 0.06, "at": [4.2, -0.15, 0], "color": "#B8A8CC", "mirror": "x"},
    {"group": [
        {"cylinder": [0.15, 2.4], "at": [5.8, 1.2, 0], "color": "#403060"},
        {"sphere": 0.35, "at": [5.8, 2.6, 0], "color": "#FFD98A", "glow": 1},
        {"cylinder": [2.2, 40], "at": [13, -14, 3], "color": ["#6A5A9C", "#D8C0D0"]},
        {"cone": [3, 5], "at": [13, 8.5, 3], "color": "#D8506A"}], "mirror": "x"}]})";

constexpr std::string_view kProp = R"({"shapes": [
    {"box": [1.4, 0.9, 1.1], "bevel": 0.1, "at": [0, 0.45, 0], "color": ["#8A4E28", "#C8803C"]},
    {"sphere": 0.5, "at": [0, 1.3, 0], "color": "#3FA9F5", "gloss": 1},
    {"torus": [0.6, 0.12], "at": [0, 1, 0], "color": "#FFC83D", "gloss": 1},
    {"capsule": [0.15, 0.9], "at": [0.8, 0.5, 0], "color": "#FF5A5F", "mirror": "x"}]})";

constexpr std::string_view kGate = R"({"material": "transparent", "shapes": [
    {"box": [4.6, 3.4, 0.1], "at": [0, 1.7, 0], "color": ["#30E070C0", "#30E07030"], "glow": 0.6}]})";

constexpr int kRoadPieces = 14;
constexpr int kGatePairs = 4;
/// A level shows many different models, each of which is a draw call.
constexpr int kPropKinds = 60;

Model ModelOf(std::string_view json) {
    return DataNode::Parse(json, "bench").As<Model>();
}

SceneObject& Place(SceneObject& root, const Model& model, Vector3 position) {
    SceneObject& object = root.AddChild("Model", position);
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = &*model.root.mesh;
    renderer.material = model.root.material;
    return object;
}

void AddNumber(SceneObject& parent, Vector3 position, float fontSize) {
    auto& label = parent.AddChild("Number", position).Add<WorldText>();
    label.fontSize = fontSize;
    label.SetText("+25");
}

void BuildRun(SceneObject& root, int propCount) {
    static const Model road = ModelOf(kRoad);
    static const Model gate = ModelOf(kGate);
    static const std::vector<Model> props(kPropKinds, ModelOf(kProp));

    root.AddChild("Camera", {0.0f, 5.0f, -8.0f}).SetLocalEulerAngles({15.0f, 0.0f, 0.0f}).Add<Camera>();
    for (int i = 0; i < kRoadPieces; ++i) Place(root, road, kForward * (10.0f * i));
    for (int i = 0; i < kGatePairs * 2; ++i) {
        SceneObject& placed = Place(root, gate, {i % 2 == 0 ? -2.5f : 2.5f, 0.0f, 12.0f + 20.0f * (i / 2)});
        AddNumber(placed, {0.0f, 2.2f, -0.2f}, 1.4f);
    }
    for (int i = 0; i < propCount; ++i) {
        SceneObject& prop = Place(root, props[i % kPropKinds], {3.2f * (i % 3 - 1), 0.0f, 1.5f * i});
        prop.Add<BlobShadow>(1.1f);
        if (i % 4 == 0) AddNumber(prop, {0.0f, 0.5f, -0.7f}, 0.7f);
    }
}

/// A frame of a run at the reference size, until its last pixel is done; the argument is the number of props.
void BM_DrawRun(benchmark::State& state, EdgeSmoothing smoothing) {
    const Window window({.size = PixelSize{540, 960}, .isOffscreen = true});
    Renderer renderer(smoothing);
    const auto root =
        Lifecycle::BuildRoot("Run", [&](SceneObject& top) { BuildRun(top, ToInt(state.range())); });
    Lifecycle::WakeRoot(*root);

    // The first frame compiles the shaders.
    DrawStats stats = renderer.Draw(540, 960);
    renderer.Finish();
    for ([[maybe_unused]] auto iteration : state) {
        stats = renderer.Draw(540, 960);
        renderer.Finish();
    }
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    Lifecycle::DestroyRoot(*root);
    Lifecycle::FreeDestroyed();
}

void EmptyAndCrowded(benchmark::internal::Benchmark* runs) {
    runs->Arg(0)->Arg(48)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}
BENCHMARK_CAPTURE(BM_DrawRun, Filter, EdgeSmoothing::Filter)->Apply(EmptyAndCrowded);
BENCHMARK_CAPTURE(BM_DrawRun, Multisampling, EdgeSmoothing::Multisampling)->Apply(EmptyAndCrowded);

/// What the first use of a model adds to a level's load.
void BM_BuildModel(benchmark::State& state) {
    const DataNode file = DataNode::Parse(kRoad, "bench");
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(file.As<Model>());
}
BENCHMARK(BM_BuildModel)->Unit(benchmark::kMicrosecond);

} // namespace
