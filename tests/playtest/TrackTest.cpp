/*
 * Builds a level from a few pieces of track inside the booted game and offers shortcuts for
 * playing it. `Lay` comes first, as the other helpers need its scene and runner.
 */
#include "tests/playtest/TrackTest.h"

#include "content/Level/LevelScene.h"
#include "game/Gameplay/Managers/MoneyManager.h"
#include "tests/playtest/Flow.h"

namespace Testing {

void TrackTest::Lay(std::string_view pieces) {
    if (!game) {
        Boot();
        Playtest::UntilState(*game, "LevelStartState");
    }
    // With pieces of {"x": 1} the text becomes {"length": 300, "pieces": [{"x": 1}]}.
    const auto file = DataNode::Parse(fmt::format(R"({{"length": 300, "pieces": [{}]}})", pieces), "fixture");
    // The builder keeps its own copy of `file`, so it does not depend on this call's local
    // variable.
    Scenes::Load(Scenes::Register(fmt::format("Fixture{}", Scenes::Count()),
                                  [file](SceneObject& root) { Content::BuildLevelScene(root, file); }));
    game->Frames(2);
    Playtest::UntilState(*game, "LevelStartState");
    game->Wait(0.5f);
    bumps = 0;
    // The new scene has its own runner, so the count restarts and the listener is added after the
    // load.
    Runner().onPushBack.Add([this] { ++bumps; });
}

void TrackTest::Steer(float x) {
    Playtest::Steer(*game, x);
}

void TrackTest::RunTo(float z) {
    game->Until([z] { return Here().z >= z; }, fmt::format("reaching z = {}", z));
}

float TrackTest::Money() {
    return MoneyManager::Instance().Money();
}

void TrackTest::Hit(IHitable& target, int times) {
    for (int i = 0; i < times; ++i) target.OnHit(1);
}

} // namespace Testing
