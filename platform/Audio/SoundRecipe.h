#pragma once

#include <optional>
#include <vector>

#include "platform/Data/DataNode.h"

namespace Platform {

/// A frequency in hertz that slides evenly in pitch over a note. In data, one number or `[from, to]`.
struct Glide {
    float from = 440.0f;
    float to = 440.0f;

    void Read(const DataNode& node);
};

/// A periodic swing of pitch or of loudness. In data, `[rate, depth]`.
struct Wobble {
    float rate = 0.0f;
    float depth = 0.0f;
};

/// One oscillator of a sound, which plays one note or several.
struct SoundLayer {
    enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

    Wave wave = Wave::Sine;
    /// For noise, the middle of its band.
    Glide pitch;
    /// How narrow the band of noise is.
    float resonance = 1.0f;
    std::optional<Glide> lowPass;
    float gain = 1.0f;

    // Seconds. `length` is that of each note, and `step` the time from one to the next.
    float start = 0.0f;
    float length = 0.2f;
    float attack = 0.004f;
    float step = 0.08f;
    /// The power of the fall to silence: 1 is straight, more is a pluck.
    float decay = 3.0f;
    /// Semitones above `pitch`.
    std::vector<float> notes{0.0f};
    /// Each note's gain as a share of the one before.
    float fade = 1.0f;
    /// Depth in semitones.
    Wobble vibrato;
    /// Depth as a share of the loudness.
    Wobble tremolo;

    void Read(const DataNode& node);
};

/// How a sound is made and how often it may be heard; see docs/sounds.md.
struct SoundRecipe {
    std::vector<SoundLayer> layers;
    /// Decibels above the loudness that all sounds are matched to.
    float level = 0.0f;
    /// The share of the sound that comes back as a soft echo.
    float echo = 0.0f;
    /// The most semitones by which one playing is higher or lower.
    float variation = 0.0f;
    /// The least seconds from one playing to the next.
    float gap = 0.05f;
    /// The most playings heard at once.
    int voices = 3;

    void Read(const DataNode& node);
};

} // namespace Platform
