#pragma once

#include <string>

#include "framework/Packages/UpgradeSystem/UpgradeResource.h"
#include "game/Prelude.h"
#include "game/UI/AdSkipAnimation.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Template.h"

namespace Korvale::Game {

/// The player's skip tickets, each of which takes the place of one rewarded advert.
class SkipItManager final : public Component {
public:
    /// The count that an unlimited stock reports.
    static constexpr int REPRESENTATIONAL_INFINITE = 100;

    std::string resourceName = "skipIt";
    Ref<UpgradeResource> skipItResource;
    Ref<AdSkipAnimation> adSkipAnimation;
    /// The ticket icon that advert buttons show while a ticket is held.
    Template skipItImage;

    int GetNumberOfSkipIts() const;
    /// Succeeds while any stock is left, even if that is less than the cost.
    bool SpendSkipIt(float skipItValue);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Korvale::Game
