#pragma once

#include <string>
#include <vector>

#include "framework/PrefsUtils/PrefsEntry.h"
#include "game/Gameplay/Wand/Wand.h"
#include "game/Prelude.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Scene/Singleton.h"

namespace Korvale::Game {

struct WandWithHints {
    Sprite wandIcon;
    Ref<Wand> wand;
};

enum class WandStatus { Hidden, Seen, OpenWithAd, Opened, Chosen };

/// The catalogue of wands, which remembers the ones that the player owns and the one that is chosen.
class WandManager final : public SceneSingleton<WandManager> {
public:
    /// Never empty.
    std::vector<WandWithHints> wandsList;
    PrefsEntryInt choosenWandIndex{"CHOOSEN_WAND_INDEX"};
    int lastOpenedWandIndex = 0;

    /// An index beyond either end gives the wand at that end.
    Wand& GetWandAt(int index) const;
    int GetWandAmount() const { return static_cast<int>(wandsList.size()); }
    /// The stored choice, limited to the catalogue.
    int ChosenIndex() const;
    std::string GetCurrentWandName() const;

    WandStatus StatusOfWandAtIndex(int i) const;
    Wand& FindLastOpenedWand() const;
    void CalculateLastOpenedIndex();

    void SetWandAsBought(int index);
    void SetWandAsEquipped(int wandWandIndex);

private:
    void OnEdited() override;
    void OnCreated() override;

    int Limited(int index) const;
};

} // namespace Korvale::Game
