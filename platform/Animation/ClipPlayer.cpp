/*
 * Starts the clip from time zero, on request or on creation.
 */
#include "platform/Animation/ClipPlayer.h"

namespace Platform {

void ClipPlayer::Play() {
    if (!clip) return;
    _loops = clip->loops;
    Start(*clip, 0.0f);
}

void ClipPlayer::OnCreated() {
    if (autoPlay) Play();
}

} // namespace Platform
