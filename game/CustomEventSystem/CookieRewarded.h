#pragma once

#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/UI/Button.h"

namespace Korvale::Game {

/// The button that gives cookies for an advert. It is only there while one can be shown.
class CookieRewarded final : public Component {
public:
    static constexpr int kCookies = 10;

    void UpdateVisual();
    void OnRVButtonClicked();
    void Give10Cookies();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnPhysicsStep() override { UpdateVisual(); }
    void OnDisabled() override;

    Ref<Button> _button;
};

} // namespace Korvale::Game
