#pragma once

#include <string>

#include "framework/EventBus/EventChannel.h"
#include "framework/EventBus/Subscriptions.h"
#include "framework/Packages/TalvaneOpsSDK/MessageEvents.h"
#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Template.h"

namespace Korvale::Game {

/// Shows each message as a toast. One that arrives while a toast is still moving in is dropped.
class MessageBoxCreator final : public Component {
public:
    /// Its root carries a `MessageBox`.
    Template messageBox;

    void Spawn(std::string message = "asdasd");

private:
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void OnShowMessage(Sender, const ShowMessageEvent& event) { Spawn(event.message); }
    void OnFadeInFinished() { _isClickable = true; }

    bool _isClickable = true;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
