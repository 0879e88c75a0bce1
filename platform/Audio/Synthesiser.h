#pragma once

#include <span>
#include <vector>

#include "platform/Audio/SoundRecipe.h"

/// Makes one channel of samples in -1..1 from a recipe.
namespace Platform::Synthesiser {

inline constexpr int kSampleRate = 44100;
/// Of a sound at level 0. It leaves room for many voices at once.
inline constexpr float kMatchedLoudness = 0.09f;
inline constexpr float kHighestPeak = 0.5f;

/// Always the same for one recipe: it begins and ends in silence, and is as loud as its level says.
std::vector<float> Render(const SoundRecipe& recipe);

/// Played faster or slower, so that it sounds that much higher.
std::vector<float> Transpose(std::span<const float> samples, float semitones);

/// The root mean square of the loudest tenth of a second, without the rumble that the ear barely hears.
float Loudness(std::span<const float> samples);
float Peak(std::span<const float> samples);

} // namespace Platform::Synthesiser
