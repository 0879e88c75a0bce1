/*
 * Reacts to a pet being selected by a finger: selecting it allows dragging and shows the outlines,
 * and deselecting it clears the outlines but leaves the drag mover alone.
 */
#include "game/Gameplay/Pets/PetDragController.h"

#include "game/Gameplay/Pets/PetManager.h"
#include "platform/Input/DragMover.h"
#include "platform/Input/FingerSelectable.h"
#include "platform/Rendering/Outline.h"

namespace Korvale::Game {

void PetDragController::EnableDragOnSelection() {
    Object().Get<DragMover>().SetEnabled(true);
}

void PetDragController::HighlightOnSelection() {
    const Ref<Pet> deployed = PetManager::Instance().chosenPet;
    // The summon area lights up only when a drop there would change the deployed pet. Pets are
    // compared by id, so different copies of one pet count as the same.
    Highlight(true, !deployed || !deployed->IsSameAs(Object().Get<Pet>()));
}

void PetDragController::OnCreated() {
    auto& selectable = Object().Get<FingerSelectable>();
    selectable.onSelected.Add(this, &PetDragController::EnableDragOnSelection);
    selectable.onSelected.Add(this, &PetDragController::HighlightOnSelection);
    selectable.onDeselected.Add(this, &PetDragController::DisableHighlighOnDeSelection);
}

void PetDragController::Highlight(bool pet, bool summonArea) {
    Object().Get<Outline>().SetEnabled(pet);
    // A pet may still be held when its scene is unloaded.
    if (const auto* manager = PetManager::TryInstance())
        manager->Object().Get<Outline>().SetEnabled(summonArea);
}

} // namespace Korvale::Game
