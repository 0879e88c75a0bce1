#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/Rendering/DrawStats.h"

namespace Playtest {

/// What the frames have cost the machine.
class Meter {
public:
    void AddFrame(std::chrono::duration<double, std::milli> cost, bool didLoadScene);
    void AddDrawing(Platform::DrawStats drawing);

    /// The largest counts of any frame drawn since the last report.
    Platform::DrawStats MostDrawn() const { return _mostDrawn; }
    /// One line of JSON about the time since the last report.
    std::string TakeReport();

private:
    std::vector<double> _frameCosts;
    std::vector<double> _loadCosts;
    Platform::DrawStats _mostDrawn;
};

} // namespace Playtest
