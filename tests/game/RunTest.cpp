/*
 * Gives each test its own copy of the game's data with the tracks emptied, and the steps to boot,
 * start and win a level. The constructor prepares files and save before anything boots; what a
 * test adds to the save must likewise come before OpenLevel.
 */
#include "tests/game/RunTest.h"

#include <string>
#include <utility>

#include "content/Level/Treasure.h"
#include "framework/GameParameters/GameParameterTable.h"
#include "platform/Data/Assets.h"
#include "tests/playtest/AutoplayScreens.h"

namespace Testing {

RunTest::RunTest() {
    // The copy has to be made before SetFolder, which changes what Folder answers. The levels are
    // then overwritten in the copy, and the real data stays as it is.
    std::filesystem::copy(Assets::Folder() / "", data.Path(), std::filesystem::copy_options::recursive);
    Assets::SetFolder(data.Path());
    for (const std::string& level : Assets::List("levels", ".json")) {
        data.Write("levels/" + level + ".json", fmt::format(R"({{"length": {}, "pieces": []}})", kFinishZ));
    }
    // Nothing is to stand in front of the start screen: no rate-us window, and no offer of a bigger bottle.
    SetSave(R"({"nRateUsShown": 1, "BottleUpgradeLv": 99})");
}

void RunTest::OpenLevel(int number) {
    if (number > 1) {
        // The save holds the zero-based index of the last level won: for level 4 that is level 3,
        // index 2. Level 1 needs no entry.
        SetSave(fmt::format(
            R"({{"Korvale.Varnel.Common__LastSuccessfulLevelIndex": 0, "Korvale.Varnel.Common__LastSuccessfulVirtualLevelIndex": {}}})",
            number - 2));
    }
    Boot();
    Play("until LevelStartState");
}

void RunTest::SaveStrongShooter() {
    SetSave(R"({"Damage": 999, "Fire Rate": 999, "Range": 999, "CHOOSEN_WAND_INDEX": 999})");
}

void RunTest::Win() {
    game->Wait(0.5f);
    // Whatever covers the start screen would catch the first touch, so it is cleared before the
    // run starts.
    Playtest::ClearStartScreen(*game);
    StartRun();
    Play("until LevelSuccessState");
}

SceneObject& RunTest::Place(Vector3 position, Template::Builder build) {
    return Instantiate(Template("Piece", std::move(build)), position);
}

Chest& RunTest::PlaceChest(Vector3 position, int health) {
    return *Place(position, [health](SceneObject& piece) {
                // The chest sits below the placed piece, hence the search. The scene owns it, so
                // the reference lasts only as long as the piece.
                Content::BuildLoneChest(piece, health);
            }).FindInChildren<Chest>();
}

void RunTest::SetParameter(std::string_view name, AnyValue value) {
    The<GameParameterTable>().SetValue(name, std::move(value));
}

} // namespace Testing
