/*
 * Collects frame times and draw counts and sums them up as one line of JSON with memory figures.
 * `AddFrame` sorts each sample into ordinary frames or frames that loaded a scene, `AddDrawing`
 * keeps maxima, and `TakeReport` prints everything and starts afresh.
 */
#include "tests/playtest/Meter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Playtest {
namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

/// By nearest rank; 0 of nothing.
double Percentile(const std::vector<double>& sorted, std::size_t percent) {
    // The input must be sorted and `percent` at least 1, since a rank of 0 would underflow the
    // index. Adding 99 rounds the rank up: for 150 samples and percent 99, (14850 + 99) / 100 is
    // 149, so index 148 is taken.
    return sorted.empty() ? 0.0 : sorted[(sorted.size() * percent + 99) / 100 - 1];
}

double ResidentMegabytes() {
    double allPages = 0.0;
    double residentPages = 0.0;
    // The first two fields of statm are the total and the resident size, both counted in pages.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

/// What is allocated and not yet freed, which unlike the resident size does not depend on the allocator's
/// whims.
double HeapMegabytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / kMegabyte;
#else
    const auto heap = mallinfo2();
    // Large blocks that malloc maps directly are counted apart from those in its arenas, so both
    // are added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
#endif
}

} // namespace

void Meter::AddFrame(std::chrono::duration<double, std::milli> cost, bool didLoadScene) {
    (didLoadScene ? _loadCosts : _frameCosts).push_back(cost.count());
}

void Meter::AddDrawing(Platform::DrawStats drawing) {
    // Each maximum is kept by itself, so the two counts may come from different frames.
    _mostDrawn.drawCalls = std::max(_mostDrawn.drawCalls, drawing.drawCalls);
    _mostDrawn.triangles = std::max(_mostDrawn.triangles, drawing.triangles);
}

std::string Meter::TakeReport() {
    std::ranges::sort(_frameCosts);
    std::ranges::sort(_loadCosts);
    // Doubled braces are fmt's escape for a single one. The outer object stays open here and is
    // closed after "heapMb" below. "frames" counts both lists, while "frameMs" leaves out the
    // frames that loaded a scene.
    std::string report = fmt::format(
        R"({{"frames":{},"frameMs":{{"p50":{:.3f},"p99":{:.3f},"max":{:.3f}}},)"
        R"("levelLoadMs":{{"p50":{:.3f},"max":{:.3f}}},"drawCalls":{},"triangles":{},"rssMb":{:.1f},)",
        _frameCosts.size() + _loadCosts.size(), Percentile(_frameCosts, 50), Percentile(_frameCosts, 99),
        Percentile(_frameCosts, 100), Percentile(_loadCosts, 50), Percentile(_loadCosts, 100),
        _mostDrawn.drawCalls, _mostDrawn.triangles, ResidentMegabytes());
    *this = {};
    // Only now, so that the meter's own samples do not count.
    return report + fmt::format(R"("heapMb":{:.3f}}})", HeapMegabytes());
}

} // namespace Playtest
