/*
 * Runs an engine under the invariant culture and a fixed seed, so that a test gives the same
 * result on every machine, and advances it only by explicit frames.
 */
#include "tests/support/EngineTest.h"

#include "platform/Text/Culture.h"

namespace Testing {

EngineTest::EngineTest() {
    Culture::SetCurrent(Culture::Invariant());
    engine.emplace(EngineOptions{.dataFolder = folder.Path(), .seed = 1});
    Scenes::Register("Empty", {});
    engine->Start({});
}

EngineTest::~EngineTest() {
    // The engine goes first, so that errors logged while it shuts down still reach the check
    // below.
    engine.reset();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

void EngineTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) engine->Frame(kFrame);
}

void EngineTest::Wait(float seconds) {
    // Rounds to whole frames: 0.35 seconds become 21.
    Frames(RoundToInt(seconds / kFrame));
}

SceneObject& EngineTest::Spawn(Template::Builder build) {
    return Instantiate(Template("Spawned", std::move(build)));
}

void EngineTest::LoadScene(Template::Builder build) {
    Scenes::Load(Scenes::Register("Scene" + std::to_string(Scenes::Count()), std::move(build)));
    Frames();
}

} // namespace Testing
