#pragma once

#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Template.h"

namespace Korvale::Game {

/// A cookie on the track, which counts toward the seasonal pass and flies off when the character reaches it.
class CollectibleCookie final : public Component {
public:
    Template collectParticle;

    void PlayCookieCollectAnim();

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace Korvale::Game
