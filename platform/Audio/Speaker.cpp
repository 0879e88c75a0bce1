/*
 * Plays recipes through SDL_mixer on a fixed set of voices. The first playing of a recipe renders
 * it, and each pitch variant is made and kept when first chosen, so later playings only start a
 * finished chunk. Play applies the gap and voice limits before any of that work. If the device
 * does not open, the mixer stays null, the speaker never becomes current and its methods do
 * nothing.
 */
#include "platform/Audio/Speaker.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Audio/Sound.h"
#include "platform/Audio/Synthesiser.h"
#include "platform/Core/Random.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Time/Time.h"

namespace Platform {
namespace {

/// About 23 ms: short enough to answer a tap, long enough for a busy machine.
constexpr int kBufferSamples = 1024;
// Variants are numbered from -2 to 2, with 0 as the pitch that was rendered.
constexpr int kTakesEachWay = 2;

Speaker* current = nullptr;

/// A sound at one pitch, in the device's format.
struct Take {
    std::vector<std::int16_t> samples;
    // Points into the samples above, which must not change or move while the mixer may play them.
    Mix_Chunk chunk{};
};

/// What is kept of a sound once it has been heard.
struct Recording {
    std::vector<float> samples;
    // A map keeps its entries in place as others are added, so chunks in use stay valid.
    std::map<int, Take> takes;
    std::optional<double> playedAt;
};

int MixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

Mix_Chunk& TakeOf(Recording& recording, const SoundRecipe& recipe, int index) {
    if (recording.samples.empty()) recording.samples = Synthesiser::Render(recipe);
    Take& take = recording.takes[index];
    if (take.samples.empty()) {
        // With a variation of 3, index 1 is 1.5 semitones up and index -2 is 3 down.
        const float semitones = recipe.variation * static_cast<float>(index) / kTakesEachWay;
        for (const float sample : Synthesiser::Transpose(recording.samples, semitones)) {
            take.samples.push_back(static_cast<std::int16_t>(RoundToInt(sample * INT16_MAX)));
        }
        take.chunk = {.abuf = reinterpret_cast<Uint8*>(take.samples.data()),
                      .alen = static_cast<Uint32>(take.samples.size() * sizeof(std::int16_t)),
                      .volume = MIX_MAX_VOLUME};
    }
    return take.chunk;
}

} // namespace

struct Speaker::Mixer {
    // Keyed by address, which is why a recipe has to outlive the speaker.
    std::map<const SoundRecipe*, Recording> recordings;
    /// What each voice played last.
    std::array<const SoundRecipe*, kVoices> voices{};
    RandomGenerator random;
};

Speaker::Speaker() {
    // Without a sound card only a sound server can help, and ALSA would fill the terminal with complaints.
    if (std::error_code ignored; !std::filesystem::exists("/dev/snd", ignored)) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pulseaudio", SDL_HINT_DEFAULT);
    }
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver ||
        Mix_OpenAudioDevice(Synthesiser::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
        Log::Info("Speaker: no sound device, so the game is silent ({})", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kVoices);
    _mixer = std::make_unique<Mixer>();
    current = this;
    // The volume may have been set before there was a speaker to hear of it.
    SetVolume(Audio::GlobalVolume());
}

Speaker::~Speaker() {
    if (!_mixer) return;
    current = nullptr;
    // Closing the device ends playback before the mixer's samples are freed, which happens after
    // this body.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Speaker* Speaker::Current() {
    return current;
}

void Speaker::Play(const SoundRecipe& recipe, float volume) {
    if (!_mixer) return;
    Recording& recording = _mixer->recordings[&recipe];
    if (recording.playedAt && Time::RealNow() - *recording.playedAt < recipe.gap) return;

    std::optional<int> freeVoice;
    int ownVoices = 0;
    for (int voice = 0; voice < kVoices; ++voice) {
        if (Mix_Playing(voice) == 0) {
            freeVoice = voice;
        } else if (_mixer->voices[voice] == &recipe) {
            // Counts only voices still sounding; a finished voice keeps its old recipe in the list
            // but was found free above.
            ++ownVoices;
        }
    }
    if (!freeVoice || ownVoices >= recipe.voices) return;

    const int take = recipe.variation > 0.0f ? _mixer->random.Range(-kTakesEachWay, kTakesEachWay + 1) : 0;
    // The volume belongs to the voice and would carry over from its last sound, so it is set each
    // time.
    Mix_Volume(*freeVoice, MixerVolume(volume));
    Mix_PlayChannel(*freeVoice, &TakeOf(recording, recipe, take), 0);
    _mixer->voices[*freeVoice] = &recipe;
    // Noted only for a sound that really started, so one left out does not lengthen the gap.
    recording.playedAt = Time::RealNow();
}

void Speaker::SetVolume(float volume) {
    if (_mixer) Mix_MasterVolume(MixerVolume(volume));
}

int Speaker::BusyVoices() const {
    return _mixer ? Mix_Playing(-1) : 0;
}

} // namespace Platform
