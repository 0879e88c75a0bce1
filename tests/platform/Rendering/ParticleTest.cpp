/*
 * Checks when particles are born, where they are and when they vanish, without drawing anything.
 * Tests write an effect file, let time pass and then collect the living particles. Results must
 * not depend on how often particles are collected, so some tests collect only after a long wait.
 */
#include "platform/Rendering/FloatingNumber.h"
#include "platform/Rendering/ParticleSystem.h"
#include "platform/Rendering/WorldText.h"
#include "tests/platform/Rendering/ArtTest.h"

namespace Testing {
namespace {

using ParticleTest = ArtTest;
using testing::SizeIs;

std::vector<ParticleView> Living(ParticleSystem& system) {
    std::vector<ParticleView> particles;
    system.Collect(particles);
    return particles;
}

TEST_F(ParticleTest, AnEffectThatNobodyDrawsStillRemovesItselfOnTime) {
    WriteEffect("Pop", R"({"burst": 5, "life": 0.2}, {"burst": 1, "delay": 0.3, "life": [0.1, 0.4]})");
    const Ref<SceneObject> effect = Instantiate(EffectTemplate("Pop"));
    // The last particle may live until 0.3 + 0.4 = 0.7. The effect must stay until then, whatever
    // life was picked between 0.1 and 0.4, and be gone at 0.8.
    Wait(0.6f);
    EXPECT_TRUE(effect);
    Wait(0.2f);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleTest, ABurstFliesAndFallsFromWhereItWasPlayed) {
    SceneObject& emitter = CreateObject("Emitter").SetEulerAngles({0.0f, 90.0f, 0.0f});
    auto& system = emitter.Add<ParticleSystem>(WriteEffect(
        "Shot", R"({"burst": 1, "life": 2, "direction": [0, 0, 1], "spread": 0, "speed": 3, "gravity": 4})"));
    ASSERT_THAT(Living(system), SizeIs(1));
    emitter.SetPosition({50.0f, 0.0f, 0.0f});
    Wait(1.0f);
    // The emitter's turn sends the particle along x: 3 * 1 s = 3, with a fall of 4 / 2 * 1 * 1 =
    // 2. Moving the emitter to x = 50 must not drag it along.
    EXPECT_THAT(Living(system).at(0).position, IsWithin(0.1f, Vector3(3.0f, -2.0f, 0.0f)));

    system.Play();
    EXPECT_THAT(Living(system), SizeIs(2));
    emitter.SetActive(false);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleTest, ATrailLiesBehindItsObjectWhenFirstDrawnAndRunsOutOnceStopped) {
    SceneObject& bolt = CreateObject("Bolt");
    auto& system =
        bolt.Add<ParticleSystem>(WriteEffect("Trail", R"({"perUnit": 2, "life": 0.5}, {"steady": true})"));
    for (int frame = 0; frame < 120; ++frame) {
        bolt.Translate(kForward * 10.0f * kFrame);
        Frames();
    }
    const std::vector<ParticleView> particles = Living(system);
    // With a life of 0.5 s at 10 units a second the trail is 5 units long. Two particles per unit
    // make 10, and the steady one makes 11.
    ASSERT_NEAR(particles.size(), 11, 1);
    EXPECT_NEAR(particles.front().position.z, 15.5f, 0.6f);
    EXPECT_THAT(particles.back().position, IsWithin(0.01f, bolt.Position()));

    system.Stop();
    Wait(0.25f);
    EXPECT_TRUE(system.IsPlaying());
    // Half of the trail's life has passed, so about half is left; the steady particle is gone as
    // well.
    EXPECT_NEAR(Living(system).size(), 5, 1);
    Wait(0.3f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_THAT(Living(system), SizeIs(0));
}

TEST_F(ParticleTest, AFloatingNumberFollowsOutlivesItsTargetAndGoes) {
    SceneObject& target = CreateObject("Target");
    FloatingNumber{.lifetime = 1.0f}.Spawn(kRight, 12.0f, &target);
    const Ref<WorldText> number = FindComponent<WorldText>();
    EXPECT_EQ(number->Text(), "+12");

    target.Translate(kForward * 5.0f);
    Frames();
    Destroy(target);
    Wait(0.5f);
    // The number moved with its target before the target was destroyed, and must stay there.
    EXPECT_FLOAT_EQ(number->Object().Position().z, 5.0f);
    EXPECT_GT(number->Object().Position().y, 0.5f);
    Wait(0.6f);
    EXPECT_FALSE(number);
}

} // namespace
} // namespace Testing
