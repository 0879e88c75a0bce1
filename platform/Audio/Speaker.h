#pragma once

#include <memory>

#include "platform/Audio/SoundRecipe.h"

namespace Platform {

/// The sound device. While one lives `Audio::Play` is heard through it; where there is no device it stays
/// silent. A process has one at a time.
class Speaker {
public:
    static constexpr int kVoices = 16;

    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// Null unless a speaker lives and has found a device.
    static Speaker* Current();

    /// Leaves the sound out when it comes too soon after itself, or when it or all sounds together have used
    /// up their voices: cutting one short would click. The recipe must outlive the speaker.
    void Play(const SoundRecipe& recipe, float volume);
    /// Reaches what is already playing too.
    void SetVolume(float volume);
    int BusyVoices() const;

private:
    struct Mixer;
    std::unique_ptr<Mixer> _mixer;
};

} // namespace Platform
