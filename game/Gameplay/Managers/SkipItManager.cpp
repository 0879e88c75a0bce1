/*
 * Counts and spends skips, and shows the skip animation for each accepted spend. An infinite
 * resource is reported as a fixed number and isn't reduced.
 */
#include "game/Gameplay/Managers/SkipItManager.h"

#include "framework/InterfaceBus/InterfaceBus.h"
#include "platform/Core/Math.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

int SkipItManager::GetNumberOfSkipIts() const {
    return skipItResource->IsInfinity() ? REPRESENTATIONAL_INFINITE : ToInt(skipItResource->GetValue());
}

// False is returned only when a finite stock is at zero or below, and then nothing is spent or
// shown.
bool SkipItManager::SpendSkipIt(float skipItValue) {
    if (!skipItResource->IsInfinity()) {
        if (skipItResource->GetValue() <= 0.0f) return false;
        skipItResource->Spend(skipItValue);
    }
    adSkipAnimation->Object().SetActive(true);
    adSkipAnimation->ApplyAnimation();
    return true;
}

void SkipItManager::OnEnabled() {
    InterfaceBus<SkipItManager>::Register(*this);
}

void SkipItManager::OnDisabled() {
    InterfaceBus<SkipItManager>::Remove(*this);
}

} // namespace Korvale::Game
