#include <array>

#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "framework/EventBus/EventBusConfigModule.h"
#include "framework/EventBus/Subscriptions.h"

namespace {

using namespace Korvale::Varnel::Common;

struct ScoreEvent {
    int points = 0;
};

struct Scorer : Referable {
    Scorer() { subscriptions.Add(this, &Scorer::OnScore); }
    void OnScore(Sender, const ScoreEvent& e) { total += e.points; }

    Subscriptions subscriptions;
    std::int64_t total = 0;
};

void EmitToFiveListeners(benchmark::State& state) {
    EventBusConfigModule config;
    config.LogEmit = false;
    // Another benchmark may have booted the game, whose registry turns the log off too.
    if (!EventBusConfigModule::TryInstance()) config.Bootstrap();

    std::array<Scorer, 5> scorers;
    const std::int64_t allocationsBefore = AllocationCount();
    for (auto _ : state) EventBus<ScoreEvent>::Emit(nullptr, {1});
    const std::int64_t allocations = AllocationCount() - allocationsBefore;

    state.counters["allocations"] = static_cast<double>(allocations);
    if (scorers.front().total != state.iterations()) state.SkipWithError("A listener missed events");
}
BENCHMARK(EmitToFiveListeners);

} // namespace
