/*
 * Sets up and tears down one game for each test. The constructor points the options at the
 * temporary folder, the setters collect what the game should find, and `Boot` creates the driver
 * from all that and starts it.
 */
#include "tests/playtest/GameTest.h"

#include <sstream>

#include "content/Game.h"
#include "platform/Core/TypeName.h"
#include "platform/Services/Remote/Download.h"
#include "platform/Text/Culture.h"
#include "tests/playtest/Commands.h"
#include "tests/playtest/Save.h"

namespace Testing {

GameTest::GameTest() {
    Culture::SetCurrent(Culture::Invariant());
    options.dataFolder = folder.Path();
}

GameTest::~GameTest() {
    // The driver goes first, so that errors logged while the game shuts down are also in the log
    // when it is checked.
    game.reset();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

void GameTest::SetSave(std::string json) {
    _saves.push_back(std::move(json));
}

void GameTest::SetRemote(std::string_view json) {
    options.services.remoteUrl = FileUrl(folder.Write("remote.json", json));
}

void GameTest::Boot(std::string scene) {
    game.emplace(options);
    // The store must be open before it is written and filled before the game starts, hence the
    // place between `emplace` and `Start`. Saves are applied in call order, so a later one wins
    // for the same key.
    for (const std::string& save : _saves) Playtest::WriteSave(save);
    game->Start(Content::GameStartup(std::move(scene)));
}

void GameTest::Play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    for (std::string line; std::getline(lines, line);) {
        try {
            // `value()` throws if `Boot` has not been called.
            Playtest::RunCommand(game.value(), line);
        } catch (const Playtest::Failure& failure) {
            throw Playtest::Failure(line + ": " + failure.what());
        }
    }
}

void GameTest::ThrowMissing(const std::type_info& type) {
    throw Playtest::Failure("there is no " + QualifiedTypeName(type) + " in the loaded scenes");
}

} // namespace Testing
