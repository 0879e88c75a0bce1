/*
 * Hands the clip and its volume to Audio::Play, on request or when enabled.
 */
#include "platform/Audio/AudioSource.h"

namespace Platform {

void AudioSource::Play() {
    Audio::Play(clip, volume);
}

void AudioSource::OnEnabled() {
    if (playWhenEnabled) Play();
}

} // namespace Platform
