/*
 * Renders a recipe to samples in memory. Each note of each layer runs an oscillator, shaped by an
 * envelope, and is added into one shared buffer. The echo comes next, and last a single gain
 * brings the whole to the matched loudness without passing the highest peak. Transpose makes a
 * variant by reading finished samples faster or slower. Loudness and Peak do the measuring for
 * that last gain.
 */
#include "platform/Audio/Synthesiser.h"

#include <algorithm>
#include <cmath>

#include "platform/Core/Random.h"

namespace Platform::Synthesiser {
namespace {

using Wave = SoundLayer::Wave;

constexpr float kRate = kSampleRate;
constexpr float kTurn = 2.0f * kPi;
/// Nothing is made above this, where it would fold back as a whistle.
constexpr float kHighestPartial = 14000.0f;
/// Pitch, filters and envelope are worked out once for this many samples.
constexpr std::size_t kBlock = 16;
constexpr float kEchoDelay = 0.11f;
// Three repeats at 0.11 seconds make a sound with echo 0.33 seconds longer.
constexpr std::size_t kEchoRepeats = 3;
constexpr float kLoudnessWindow = 0.1f;
constexpr float kRumble = 120.0f;
constexpr float kFlatResonance = 0.707f;

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(RoundToInt(seconds * kRate));
}

// Twelve semitones double the frequency, and minus twelve halve it.
float Ratio(float semitones) {
    return std::exp2(semitones / 12.0f);
}

// Equal steps of progress multiply the frequency by equal factors: from 200 to 800 the middle is
// 400, not 500. Both ends must be above zero.
float Along(Glide glide, float progress) {
    return glide.from * std::pow(glide.to / glide.from, progress);
}

/// A two-pole state-variable filter, which stays stable while its frequency slides.
class Filter {
public:
    struct Output {
        float low;
        float band;
    };

    // Changes only the coefficients and leaves the state alone, so retuning between blocks does
    // not restart the filter. A higher resonance lessens the damping and narrows the band.
    void Tune(float frequency, float resonance) {
        _slope = std::tan(kPi * std::min(frequency, kHighestPartial) / kRate);
        _scale = 1.0f / (1.0f + _slope * (_slope + 1.0f / resonance));
    }

    Output Pass(float input) {
        const float band = _scale * (_band + _slope * (input - _low));
        const float low = _low + _slope * band;
        // Each state is moved to its mirror image about the output, the trapezoidal rule, ready
        // for the next sample.
        _band = 2.0f * band - _band;
        _low = 2.0f * low - _low;
        return {low, band};
    }

private:
    float _slope = 0.0f;
    float _scale = 0.0f;
    // These two are the integrators' memory between samples, not the outputs last returned.
    float _band = 0.0f;
    float _low = 0.0f;
};

/// One sine of a tone. Each turns like a wheel, which is much cheaper than a sine for every sample.
struct Partial {
    float ratio;
    float gain;
    /// How much faster than the note it dies away.
    float damping = 0.0f;

    // A point on the unit circle whose y is the sine. It starts at angle zero, so the tone begins
    // at silence and not with a click.
    Vector2 phase{1.0f, 0.0f};
    // The cosine and sine of the angle covered in one sample.
    Vector2 turn;
    float strength = 0.0f;
};

/// The first few overtones only, which keeps even the square and the saw mellow.
std::vector<Partial> PartialsOf(Wave wave) {
    switch (wave) {
        case Wave::Sine: return {{1, 1.0f}};
        case Wave::Triangle: return {{1, 1.0f}, {3, -0.11f}, {5, 0.04f}};
        case Wave::Square: return {{1, 1.0f}, {3, 0.33f}, {5, 0.16f}, {7, 0.07f}};
        case Wave::Saw: return {{1, 0.9f}, {2, 0.45f}, {3, 0.3f}, {4, 0.2f}, {5, 0.12f}, {6, 0.06f}};
        // The upper partials are not whole multiples and die away sooner, which gives the ring.
        // Halfway through, the last has fallen from 0.1 to 0.1 * exp(-5), about 0.0007.
        case Wave::Bell: return {{1, 1.0f}, {2, 0.3f, 2.0f}, {3.01f, 0.14f, 5.0f}, {4.2f, 0.1f, 10.0f}};
        case Wave::Noise: break;
    }
    return {};
}

/// A layer's tone or band of noise, before its envelope.
class Oscillator {
public:
    Oscillator(const SoundLayer& layer, RandomGenerator& noise)
        : _layer(layer), _noise(noise), _partials(PartialsOf(layer.wave)) {}

    // Must run before the first Next, as a partial has no turn or strength until then. The phases
    // are left as they are, so the wave stays continuous when the pitch moves.
    void Tune(float frequency, float progress) {
        for (Partial& partial : _partials) {
            const float hertz = frequency * partial.ratio;
            partial.turn = {std::cos(kTurn * hertz / kRate), std::sin(kTurn * hertz / kRate)};
            partial.strength =
                hertz < kHighestPartial ? partial.gain * std::exp(-partial.damping * progress) : 0.0f;
        }
        if (_layer.wave == Wave::Noise) {
            _band.Tune(frequency, _layer.resonance);
            // Makes any band about as strong as a tone, however low or narrow it is.
            _noiseGain = std::sqrt(0.25f * kRate / (frequency * _layer.resonance));
        }
        if (_layer.lowPass) _lowPass.Tune(Along(*_layer.lowPass, progress), kFlatResonance);
    }

    float Next() {
        float sample =
            _layer.wave == Wave::Noise ? _band.Pass(_noise.Range(-1.0f, 1.0f)).band * _noiseGain : 0.0f;
        for (Partial& partial : _partials) {
            const Vector2 phase = partial.phase;
            sample += phase.y * partial.strength;
            // Rotates the point by one step using the angle-sum formulas, which takes only
            // multiplications and additions.
            partial.phase = phase * partial.turn.x + Vector2(-phase.y, phase.x) * partial.turn.y;
        }
        return _layer.lowPass ? _lowPass.Pass(sample).low : sample;
    }

private:
    // Held by reference, as is the noise source; both must outlive the oscillator.
    const SoundLayer& _layer;
    RandomGenerator& _noise;
    std::vector<Partial> _partials;
    Filter _band;
    Filter _lowPass;
    float _noiseGain = 0.0f;
};

// Rises smoothly during the attack, then falls to zero at the note's end. With attack 0.004,
// length 0.2 and decay 3, the fall is half over at 0.102 seconds, where the gain is 0.5 cubed, or
// 0.125. Tremolo only ever lowers this, between full and one minus its depth.
float Envelope(const SoundLayer& layer, float time) {
    const float swing =
        1.0f - layer.tremolo.depth * (0.5f - 0.5f * std::cos(kTurn * layer.tremolo.rate * time));
    if (time < layer.attack) return swing * glm::smoothstep(0.0f, layer.attack, time);
    return swing * std::pow(1.0f - InverseLerp(layer.attack, layer.length, time), layer.decay);
}

void AddNote(std::span<float> out, const SoundLayer& layer, float semitones, float gain,
             RandomGenerator& noise) {
    Oscillator oscillator(layer, noise);
    for (std::size_t first = 0; first < out.size(); first += kBlock) {
        // The last block may be shorter than the rest.
        const std::size_t count = std::min(kBlock, out.size() - first);
        const float time = static_cast<float>(first) / kRate;
        const float progress = time / layer.length;
        const float bend = layer.vibrato.depth * std::sin(kTurn * layer.vibrato.rate * time);
        // The note and the vibrato are both in semitones, so they are added first and then turned
        // into one factor on the gliding pitch.
        oscillator.Tune(Along(layer.pitch, progress) * Ratio(semitones + bend), progress);

        const float from = Envelope(layer, time);
        // The envelope is taken at both ends of the block and interpolated, since a gain that
        // jumped every 16 samples would be heard as a buzz.
        const float to = Envelope(layer, static_cast<float>(first + count) / kRate);
        for (std::size_t i = 0; i < count; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(count);
            out[first + i] += oscillator.Next() * gain * Lerp(from, to, share);
        }
    }
}

// Notes may overlap, as each is added to what is there. Three notes of 0.2 seconds with a step of
// 0.08 start at 0, 0.08 and 0.16 and end at 0.36.
void AddLayer(std::vector<float>& samples, const SoundLayer& layer, RandomGenerator& noise) {
    const std::size_t count = SampleCount(layer.length);
    float start = layer.start;
    float gain = layer.gain;
    for (const float note : layer.notes) {
        const std::size_t first = SampleCount(start);
        // Grows the buffer with silence but never shortens it, since an earlier layer may be
        // longer. Growing can move the samples, so the span is taken afresh for each note.
        samples.resize(std::max(samples.size(), first + count));
        AddNote(std::span(samples).subspan(first, count), layer, note, gain, noise);
        start += layer.step;
        gain *= layer.fade;
    }
}

void AddEcho(std::vector<float>& samples, float share) {
    // Repeats are made from this copy; reading the buffer itself would echo the echoes. A share of
    // 0.5 gives repeats at 0.5, 0.25 and 0.125.
    const std::vector<float> dry = samples;
    const std::size_t delay = SampleCount(kEchoDelay);
    samples.resize(dry.size() + delay * kEchoRepeats);
    float gain = 1.0f;
    for (std::size_t repeat = 1; repeat <= kEchoRepeats; ++repeat) {
        gain *= share;
        for (std::size_t i = 0; i < dry.size(); ++i) samples[i + delay * repeat] += dry[i] * gain;
    }
}

} // namespace

std::vector<float> Render(const SoundRecipe& recipe) {
    RandomGenerator noise;
    std::vector<float> samples;
    for (const SoundLayer& layer : recipe.layers) AddLayer(samples, layer, noise);
    if (recipe.echo > 0.0f) AddEcho(samples, recipe.echo);

    const float loudness = Loudness(samples);
    // Silence has no loudness to match and would divide by zero below.
    if (loudness <= 0.0f) return samples;
    const float wanted = kMatchedLoudness * std::pow(10.0f, recipe.level / 20.0f);
    // The peak limit wins over the wanted loudness, so a sharp, short sound may end up quieter
    // than the others.
    const float gain = std::min(wanted / loudness, kHighestPeak / Peak(samples));
    for (float& sample : samples) sample *= gain;
    return samples;
}

// Changes length along with pitch: 12 semitones up reads at double speed and gives half as many
// samples.
std::vector<float> Transpose(std::span<const float> samples, float semitones) {
    const double speed = Ratio(semitones);
    std::vector<float> result;
    // Stops while a next sample still exists to interpolate towards; fewer than two samples give
    // an empty result.
    for (double position = 0.0; position + 1.0 < static_cast<double>(samples.size()); position += speed) {
        const auto index = static_cast<std::size_t>(ToInt(position));
        result.push_back(Lerp(samples[index], samples[index + 1], static_cast<float>(glm::fract(position))));
    }
    return result;
}

// Finds the loudest stretch of 0.1 seconds, as a root mean square. Low rumble is filtered out
// first, so that it does not count as loudness.
float Loudness(std::span<const float> samples) {
    Filter rumble;
    rumble.Tune(kRumble, kFlatResonance);
    const std::size_t window = SampleCount(kLoudnessWindow);
    std::vector<float> recent(window);
    double energy = 0.0;
    double most = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto [low, band] = rumble.Pass(samples[i]);
        // What remains of the input after the low and the damped band outputs is the filter's
        // high-pass output.
        const float heard = samples[i] - low - band / kFlatResonance;
        // The ring holds the last window of squares. The oldest must be taken off the sum before
        // the next line overwrites it; at first these are zeros.
        energy -= recent[i % window];
        energy += recent[i % window] = heard * heard;
        most = std::max(most, energy);
    }
    // Divides by the full window even when the sound is shorter, so a steady sound of 0.05 seconds
    // measures about 0.71 of what it would at full length.
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace Platform::Synthesiser
