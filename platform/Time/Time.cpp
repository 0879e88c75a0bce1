/*
 * Holds the frame loop's clocks in one set of globals that `Advance` moves on and the rest of the
 * code reads. Scaled and real time run side by side; holding and the cap affect only the scaled
 * one.
 */
#include "platform/Time/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Platform::Time {

namespace {

struct {
    double now = 0.0;
    double realNow = 0.0;
    std::int64_t frameCount = 0;
    float delta = 0.0f;
    float realDelta = 0.0f;
    float scale = 1.0f;
    bool isHeld = false;
} clocks;

} // namespace

float Delta() {
    return clocks.delta;
}

double Now() {
    return clocks.now;
}

float RealDelta() {
    return clocks.realDelta;
}

double RealNow() {
    return clocks.realNow;
}

std::int64_t FrameCount() {
    return clocks.frameCount;
}

float Scale() {
    return clocks.scale;
}

void SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f)
        throw std::invalid_argument("The time scale must be 0 or more");
    clocks.scale = scale;
}

void SetHeld(bool isHeld) {
    clocks.isHeld = isHeld;
}

bool IsHeld() {
    return clocks.isHeld;
}

void Advance(float realDelta) {
    ++clocks.frameCount;
    clocks.realDelta = realDelta;
    clocks.realNow += realDelta;
    // At a scale of 3, a real frame of 0.05 s would give 0.15 s and is cut to 0.1 s, while real
    // time still gains 0.05 s.
    clocks.delta = clocks.isHeld ? 0.0f : std::min(realDelta * clocks.scale, kMaxDelta);
    clocks.now += clocks.delta;
}

} // namespace Platform::Time
