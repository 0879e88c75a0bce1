#pragma once

#include "game/Gameplay/Pets/Pet.h"
#include "game/Prelude.h"
#include "platform/Core/Event.h"
#include "platform/Text/TextLabel.h"
#include "platform/Tween/TweenAnimation.h"
#include "platform/UI/Image.h"

namespace Korvale::Game {

/// The button that counts down to the hatching of a boss egg, and hatches it.
class EggHatchUI final : public Component {
public:
    static constexpr float kShownScale = 3.85f;

    Ref<Image> fillImage;
    Ref<TextLabel> timerText;
    /// Shakes an egg that is tapped too early.
    Ref<TweenAnimation> eggAnim;
    /// Shines while the egg is ready.
    Ref<Image> shineEffect;
    /// Shows the hatching pet's egg.
    Ref<Image> eggImage;
    /// For the celebration.
    Event<const Pet&> onHatched;

    void EquipPet();
    void Show();
    void Hide();
    void ShowIfEggIsHatching();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Routine UpdateUIEachSecond();
    void Refresh();

    Ref<Pet> _hatchingPet;
};

} // namespace Korvale::Game
