/*
 * Turns message events into toasts parented to its own object. `_isClickable` is the gate: `Spawn`
 * shuts it, and the toast's fade-in event opens it again.
 */
#include "game/UI/MessageBoxCreator.h"

#include <utility>

#include "game/UI/MessageBox.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

void MessageBoxCreator::Spawn(std::string message) {
    // Tests and shuts the gate in one step; a refused message is not queued.
    if (!std::exchange(_isClickable, false)) return;
    auto& toast = Instantiate(messageBox, Object().Position(), {}, &Object()).Get<MessageBox>();
    toast.SetEnabled(true);
    toast.toastText->SetText(std::move(message));
}

void MessageBoxCreator::OnEnabled() {
    _subscriptions.Add(this, &MessageBoxCreator::OnShowMessage);
    _subscriptions.Add<OnMessageFadeInFinished>(this, &MessageBoxCreator::OnFadeInFinished);
}

} // namespace Korvale::Game
