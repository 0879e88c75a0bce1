#pragma once

#include <cstdint>

/// The clocks of the frame loop, in seconds. They advance once a frame.
namespace Platform::Time {

inline constexpr float kPhysicsStep = 0.02f;
/// The most scaled time that one frame covers, so that a stall never causes a spiral of physics steps.
inline constexpr float kMaxDelta = 0.1f;

/// Scaled time of this frame, and since the start.
float Delta();
double Now();

/// Real time of this frame, and since the start.
float RealDelta();
double RealNow();

std::int64_t FrameCount();

float Scale();
/// Takes effect with the next frame. Throws `std::invalid_argument` unless finite and not negative.
void SetScale(float scale);

/// While held, scaled time stands still whatever the scale is, as it does behind a full-screen advert.
void SetHeld(bool isHeld);
bool IsHeld();

/// For the engine: begins a frame.
void Advance(float realDelta);

} // namespace Platform::Time
