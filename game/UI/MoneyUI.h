#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "game/Prelude.h"
#include "platform/Cameras/Camera.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Text/TextLabel.h"

namespace Korvale::Game {

/// The money counter.
class MoneyUI final : public Component {
public:
    Ref<TextLabel> moneyText;
    /// Raised when money comes in or goes out, for the counter's bounce.
    Event<> onMoneyChanged;

    Camera* mainCamera() const { return Camera::Main(); }
    void UpdateText(float money);

private:
    void OnEnabled() override;
    void OnFirstFrame() override { ShowTotal(); }
    void OnDisabled() override { _subscriptions.Clear(); }

    void OnMoneyChanged();
    void ShowTotal();

    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
