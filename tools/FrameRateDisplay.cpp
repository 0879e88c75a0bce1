/*
 * Gathers frames until half a second of real time has passed, then shows the result and starts
 * afresh.
 */
#include "tools/FrameRateDisplay.h"

#include "platform/Scene/SceneObject.h"
#include "platform/Text/Format.h"
#include "platform/Time/Time.h"

namespace Korvale::Tools {
namespace {

constexpr float kSampleSeconds = 0.5f;
constexpr float kMillisecondsPerSecond = 1000.0f;

} // namespace

void FrameRateDisplay::OnEnabled() {
    _sample = {};
    panel->SetActive(false);
}

void FrameRateDisplay::OnFrame() {
    ++_sample.frames;
    _sample.seconds += Time::RealDelta();
    _sample.longestFrame = std::max(_sample.longestFrame, Time::RealDelta());
    if (_sample.seconds < kSampleSeconds) return;

    // Thirty frames in 0.5 s, the longest 0.04 s, read "60 fps, worst 40.0 ms".
    label->SetText(Format("{0:F0} fps, worst {1:F1} ms", static_cast<float>(_sample.frames) / _sample.seconds,
                          _sample.longestFrame * kMillisecondsPerSecond));
    panel->SetActive(true);
    _sample = {};
}

} // namespace Korvale::Tools
