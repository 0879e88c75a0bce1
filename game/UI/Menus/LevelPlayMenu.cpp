/*
 * Answers each evolve event by showing the panel, replaying its animation and writing the wand's
 * name.
 */
#include "game/UI/Menus/LevelPlayMenu.h"

namespace Korvale::Game::inline UI {

void LevelPlayMenu::EvolveAnimation() {
    // Rewinding first lets a second evolution replay from the start.
    evolveAnimation->Rewind();
    evolveAnimation->Play();
}

void LevelPlayMenu::OnEnabled() {
    _subscriptions.Add(this, &LevelPlayMenu::OnEvolved);
}

void LevelPlayMenu::OnEvolved(Sender, const EvolvedEvent& event) {
    evolvePanel->SetActive(true);
    EvolveAnimation();
    evolveText->SetText(event.wandName);
}

} // namespace Korvale::Game::inline UI
