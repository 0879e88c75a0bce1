/*
 * Checks trigger contacts, swept motion, queries and rigid bodies by building small scenes and
 * stepping the engine. The helpers of the fixture create gates, shots, runners, a ground and
 * bricks, and most contact tests read what a Listener wrote down. Time passes in two ways: Steps
 * advances by whole physics steps, while Run and Frames advance by drawn frames, which have a
 * different length. Objects must be placed before time passes, since contacts are found during a
 * step.
 */
#include <limits>

#include "platform/Physics/Physics.h"
#include "platform/Time/Time.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the contacts of its object.
class Listener final : public Component {
public:
    // Entries in the order they came: "+Name" for an enter and "-Name" for an exit, with the name
    // of the other object.
    std::vector<std::string> heard;
    int stays = 0;
    // Runs in the middle of contact handling, after the entry is noted, so a test can move,
    // disable or destroy objects at that very moment.
    std::function<void(Collider&)> onEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("+" + other.Object().Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.Object().Name()); }
};

class PhysicsTest : public EngineTest {
protected:
    // A gate has no body of its own, so it meets only things that bring one. By default it is just
    // 0.2 thick along z, the direction in which shots and runners travel.
    static Listener& Gate(std::string name, Vector3 position, Vector3 size = {3.0f, 3.0f, 0.2f}) {
        SceneObject& gate = CreateObject(std::move(name)).SetPosition(position);
        gate.Add<BoxCollider>(size).SetTrigger(true);
        return gate.Add<Listener>();
    }

    static Listener& Shot(Vector3 position, Vector3 velocity) {
        SceneObject& shot = CreateObject("Shot").SetPosition(position);
        shot.Add<SphereCollider>(0.1f).SetTrigger(true);
        auto& body = shot.Add<RigidBody>();
        body.useGravity = false;
        body.SetVelocity(velocity);
        return shot.Add<Listener>();
    }

    // Kinematic, so that it goes where the test puts it and is not driven by gravity or forces.
    static Listener& Runner(Vector3 position = {}) {
        SceneObject& runner = CreateObject("Runner").SetPosition(position);
        runner.Add<CapsuleCollider>(0.4f, 2.0f);
        runner.Add<RigidBody>().SetKinematic(true);
        return runner.Add<Listener>();
    }

    static SceneObject& Ground() {
        SceneObject& ground = CreateObject("Ground").SetPosition({0.0f, -0.1f, 0.0f});
        ground.Add<BoxCollider>(Vector3(100.0f, 0.2f, 100.0f));
        return ground;
    }

    // The size is 0.5, so a brick at rest on the ground has its centre at 0.25.
    static RigidBody& Brick(Vector3 position) {
        SceneObject& brick = CreateObject("Brick").SetPosition(position);
        brick.Add<BoxCollider>(Vector3(0.5f));
        return brick.Add<RigidBody>();
    }

    void Steps(int count = 1) {
        // One engine frame of exactly one physics step, which makes the count of steps exact.
        for (int i = 0; i < count; ++i) engine->Frame(Time::kPhysicsStep);
    }

    void Run(Listener& runner, float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The move comes before the frame, so the physics of that frame sees it. At speed 6 a
            // frame of 1/60 s covers 0.1.
            runner.Object().Translate(kForward * speed * kFrame);
            Frames();
        }
    }
};

TEST_F(PhysicsTest, BothObjectsHearEnterStayAndExit) {
    Listener& belt = Gate("Belt", {0.0f, 0.0f, 3.0f}, {3.0f, 1.0f, 2.0f});
    Listener& runner = Runner();
    // 30 frames of 0.1 bring the runner to z = 3, the middle of the belt, which spans 2 to 4. The
    // second run takes it to 6, well past the end.
    Run(runner, 6.0f, 30);
    const int stays = belt.stays;
    Steps(5);
    EXPECT_EQ(belt.stays, stays + 5) << "standing still is staying";

    Run(runner, 6.0f, 30);
    EXPECT_THAT(belt.heard, ElementsAre("+Runner", "-Runner"));
    EXPECT_THAT(runner.heard, ElementsAre("+Belt", "-Belt"));
    EXPECT_EQ(runner.stays, belt.stays);
}

TEST_F(PhysicsTest, AContactNeedsATriggerABodyAndLayersThatMeet) {
    Listener& runner = Runner();
    CreateObject("Wall").Add<BoxCollider>();
    // The aura overlaps the capsule of its own parent, and an object must not hear itself.
    runner.Object().AddChild("OwnAura").Add<SphereCollider>().SetTrigger(true).Object().SetLayer(2);
    Listener& ghost = Gate("Ghost", {});
    ghost.Object().SetLayer(1);
    Physics::SetLayersMeet(1, 0, false);
    // The ghost overlaps both the capsule and the aura on layer 2, so its layer is parted from
    // both.
    Physics::SetLayersMeet(1, 2, false);
    Listener& fixed = Gate("Fixed", {20.0f, 0.0f, 0.0f});
    // Two triggers in the same place, but neither has a body, so there is no contact.
    Gate("AlsoFixed", {20.0f, 0.0f, 0.0f});
    Steps(2);
    EXPECT_THAT(runner.heard, IsEmpty());
    EXPECT_THAT(fixed.heard, IsEmpty());

    ghost.Object().SetLayer(0);
    Steps();
    EXPECT_THAT(runner.heard, ElementsAre("+Ghost"));
}

TEST_F(PhysicsTest, NothingTunnelsAtAHundredUnitsASecond) {
    Listener& gate = Gate("Gate", {0.0f, 0.0f, 10.0f}, {100.0f, 3.0f, 0.2f});
    // A step of 0.02 s carries a shot 2 units, far more than the gate's 0.2. The starts are
    // staggered by 0.1 from 0 to 1.9, so the shots reach the gate at different points within a
    // step.
    for (int i = 0; i < 20; ++i)
        Shot({static_cast<float>(i + 2), 0.0f, 0.1f * static_cast<float>(i)}, kForward * 100.0f);
    Run(Runner({0.0f, 0.0f, 0.8f}), 100.0f, 20);
    EXPECT_EQ(std::ranges::count(gate.heard, "+Shot"), 20);
    EXPECT_EQ(std::ranges::count(gate.heard, "-Shot"), 20);
    EXPECT_EQ(std::ranges::count(gate.heard, "+Runner"), 1);
}

TEST_F(PhysicsTest, TwoFastBodiesMeetHeadOn) {
    Listener& shot = Shot({}, kForward * 100.0f);
    // After two steps the shots are at z = 4 and 5, after three at 6 and 3. They never overlap at
    // the end of a step, so only a sweep that moves both finds the contact.
    Shot({0.0f, 0.0f, 9.0f}, kForward * -100.0f);
    Steps(5);
    EXPECT_THAT(shot.heard, ElementsAre("+Shot", "-Shot"));
}

TEST_F(PhysicsTest, AShotStopsAtTheNearestThingAndHitsNothingElse) {
    // The farther gate is created first, so that creation order cannot give the right answer by
    // luck.
    Listener& gate = Gate("Gate", {0.0f, 0.0f, 5.3f});
    Gate("Cover", {0.0f, 0.0f, 5.0f});
    Listener& shot = Shot({}, kForward * 100.0f);
    Vector3 heardAt;
    // The third step leads from z = 4 to 6 and crosses both gates. Disabling the collider on the
    // first contact must cancel the second one within the same step, and suppresses the exit too.
    shot.onEnter = [&](Collider&) {
        heardAt = shot.Object().Position();
        shot.Object().Get<Collider>().SetEnabled(false);
        shot.Object().Get<RigidBody>().SetVelocity({});
    };
    Steps(10);
    EXPECT_THAT(shot.heard, ElementsAre("+Cover"));
    EXPECT_THAT(gate.heard, IsEmpty());
    // The cover's front is at 4.9 and the shot's radius is 0.1, so they touch at 4.8. The handler
    // must already see the shot there, not at the end of its step.
    EXPECT_THAT(heardAt, IsNear({0.0f, 0.0f, 4.8f}, 0.01f));
    EXPECT_EQ(shot.Object().Position(), heardAt);
}

TEST_F(PhysicsTest, OfAPairOfGatesOnlyTheNearerIsCollected) {
    Listener& left = Gate("Left", {-1.5f, 0.0f, 2.0f});
    Listener& right = Gate("Right", {1.5f, 0.0f, 2.0f});
    // The gates meet at x = 0 and the runner, at 0.02, touches both at the same depth. Whichever
    // is reported first removes both, so a second entry would mean that a contact outlived its
    // collider.
    left.onEnter = right.onEnter = [&](Collider&) {
        left.Object().Get<Collider>().SetEnabled(false);
        DestroyImmediate(right.Object());
    };
    Listener& runner = Runner({0.02f, 0.0f, 0.0f});
    Run(runner, 12.0f, 30);
    EXPECT_THAT(runner.heard, ElementsAre("+Right"));
}

TEST_F(PhysicsTest, AJumpTouchesNothingOnTheWay) {
    Listener& runner = Runner();
    Gate("Portal", {0.0f, 0.0f, 1.0f}).onEnter = [&](Collider&) {
        // The jump goes from about 0.5 to 2.7. The gate at 1.9 lies between, and the capsule's
        // back at 2.3 is clear of it, so only a sweep along the jump would touch it.
        runner.Object().SetPosition({0.0f, 0.0f, 2.7f});
    };
    Gate("NearlySkipped", {0.0f, 0.0f, 1.9f});
    Gate("FarSkipped", {0.0f, 0.0f, 15.0f});
    Gate("Landing", {0.0f, 0.0f, 30.0f});
    Run(runner, 6.0f, 15);
    runner.Object().SetPosition({0.0f, 0.0f, 30.0f});
    Steps(2);
    EXPECT_THAT(runner.heard, ElementsAre("+Portal", "-Portal", "+Landing"));
}

TEST_F(PhysicsTest, AColliderSwitchedOnAgainEntersAnewWithoutAnExit) {
    Listener& runner = Runner();
    SceneObject& gate = Gate("Gate", {}).Object();
    Steps();
    // Off and on again between two steps: the old contact is forgotten silently, and the next step
    // reports a new enter.
    gate.SetActive(false).SetActive(true);
    Steps();
    Destroy(gate);
    Steps(3);
    EXPECT_THAT(runner.heard, ElementsAre("+Gate", "+Gate"));
}

TEST_F(PhysicsTest, AFlyingBodyIsDrawnMovingEvenly) {
    const SceneObject& shot = Shot({}, kForward * 60.0f).Object();
    const auto drawnZ = [&] { return shot.DrawnPosition().z; };
    Frames(3);
    for (int i = 0; i < 12; ++i) {
        const float before = drawnZ();
        Frames();
        // Physics moves the shot 1.2 per step of 1/50 s, yet a frame of 1/60 s must show it 1.0
        // further. Twelve frames span ten steps, so frames with and without a step are both
        // covered.
        EXPECT_NEAR(drawnZ() - before, 1.0f, 1e-3f);
    }
}

TEST_F(PhysicsTest, QueriesSeeShapesWhereTheyStandNow) {
    SceneObject& plank = Gate("Plank", {}, {4.0f, 1.0f, 0.2f}).Object().SetLayer(3);
    auto& ball =
        CreateObject("Ball").SetPosition({0.0f, 0.0f, 5.0f}).SetLocalScale(2.0f).Add<SphereCollider>(0.5f);
    Steps();
    // No step follows this move, so the queries below must work from the present pose and not from
    // the last step.
    plank.SetPosition({0.0f, 0.0f, 10.0f}).SetEulerAngles({0.0f, 45.0f, 0.0f});

    EXPECT_THAT(Physics::OverlapSphere({}, 1.0f), IsEmpty());
    // Turned by 45 degrees, the plank runs through (1, 0, 9) and leaves the opposite corner of its
    // bounds, near (1, 0, 11), empty.
    EXPECT_THAT(Physics::OverlapSphere({1.0f, 0.0f, 11.0f}, 0.5f), IsEmpty()) << "inside the bounds only";
    EXPECT_EQ(Physics::OverlapSphere({1.0f, 0.0f, 9.0f}, 0.1f).size(), 1U);
    EXPECT_THAT(Physics::OverlapBox({1.0f, 0.0f, 11.0f}, Vector3(0.5f)), IsEmpty());
    // The second argument holds half sizes: the box covers z from 4 to 10 and so reaches the ball
    // and the plank.
    EXPECT_EQ(Physics::OverlapBox({0.0f, 0.0f, 7.0f}, Vector3(3.0f)).size(), 2U);
    EXPECT_EQ(Physics::OverlapBox({0.0f, 0.0f, 7.0f}, Vector3(3.0f), {}, LayerMask::Of({3})).size(), 1U);

    const auto hits = Physics::RaycastAll({}, std::numeric_limits<float>::infinity());
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].collider.Get(), &ball);
    // Scale 2 makes the ball's radius 1, so its near side is at 5 - 1 = 4; a ray of 3.9 falls just
    // short.
    EXPECT_THAT(hits[0].point, IsNear({0.0f, 0.0f, 4.0f}));
    EXPECT_THAT(hits[1].normal, IsNear(-plank.Forward(), 0.01f));
    EXPECT_FALSE(Physics::Raycast({}, 3.9f));
}

TEST_F(PhysicsTest, DebrisBouncesOnTheGroundAndTouchesNothingElse) {
    SceneObject& ground = Ground();
    Listener& trigger = Gate("Trigger", {0.0f, 1.0f, 0.0f}, Vector3(3.0f));
    RigidBody& held = Brick({0.0f, 1.0f, 5.0f}).SetKinematic(true);
    RigidBody& falling = Brick({0.0f, 4.0f, 0.0f});
    RigidBody& hurled = Brick({0.0f, 4.0f, 5.0f});
    // At 60 units a second the brick covers 1.2 per step, more than the ground's thickness of 0.2.
    // It must also pass the held brick in its way.
    hurled.SetVelocity(kUp * -60.0f);

    float rebound = 0.0f;
    for (int i = 0; i < 500; ++i) {
        Steps();
        rebound = std::max(rebound, falling.Velocity().y);
    }
    EXPECT_GT(rebound, 1.0f);
    EXPECT_NEAR(falling.Object().Position().y, 0.25f, 0.05f);
    EXPECT_NEAR(hurled.Object().Position().y, 0.25f, 0.05f);
    EXPECT_EQ(held.Object().Position(), Vector3(0.0f, 1.0f, 5.0f));
    EXPECT_THAT(trigger.heard, IsEmpty());

    // A brick that has come to rest must start to fall again once its support is gone.
    Destroy(ground);
    Steps(50);
    EXPECT_LT(falling.Object().Position().y, -1.0f);
}

TEST_F(PhysicsTest, ForcesActForOneStep) {
    RigidBody& pushed = Brick({}).SetKinematic(true);
    RigidBody& blasted = Brick({5.0f, 0.0f, 0.0f});
    RigidBody& spared = Brick({11.0f, 0.0f, 0.0f});
    pushed.useGravity = blasted.useGravity = spared.useGravity = false;
    // A force on a kinematic body is dropped and not saved up: the velocity expected below has no
    // upward part.
    pushed.AddForce(kUp * 1000.0f);
    pushed.SetKinematic(false).mass = 2.0f;
    // 500 / 2 * 0.02 s gives the expected speed of 5; if the force lasted all five steps it would
    // be 25. Pushing below the centre also makes the brick spin.
    pushed.AddForceAtPosition(kForward * 500.0f, -kUp);
    // The blast weakens with distance: at 5 of 10 units half of 1000 is left, and 500 * 0.02 s
    // gives 10 for a mass of 1. The brick at 11 is out of reach.
    for (RigidBody* body : {&blasted, &spared}) body->AddExplosionForce(1000.0f, {}, 10.0f);
    Steps(5);
    EXPECT_THAT(pushed.Velocity(), IsNear({0.0f, 0.0f, 5.0f}));
    EXPECT_GT(Angle(pushed.Object().Rotation(), {}), 10.0f);
    EXPECT_THAT(blasted.Velocity(), IsNear({10.0f, 0.0f, 0.0f}));
    EXPECT_THAT(spared.Velocity(), IsNear({}));
}

TEST_F(PhysicsTest, NonsensePosesMeetNothingAndHarmNothing) {
    Ground();
    // The odd objects stand away from x = 0, where an ordinary shot must afterwards still enter
    // and leave an ordinary gate.
    for (const float value : {0.0f, -1.0f, 1e30f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        Gate("Scaled", {50.0f, 9.0f, 0.0f}).Object().SetLocalScale(value);
        Gate("Placed", {50.0f, 9.0f, value});
        Shot({-50.0f, 9.0f, 0.0f}, Vector3(value));
        Brick({20.0f, 1.0f, 0.0f}).Object().SetLocalScale(value);
        Brick({20.0f, 1.0f, value}).AddForceAtPosition(Vector3(value), kUp);
        // The results are dropped on purpose; the queries only have to return.
        Physics::OverlapSphere(Vector3(value), value);
        Physics::Raycast({Vector3(value), Vector3(value)}, value);
    }
    Gate("Gate", {0.0f, 3.0f, 10.0f});
    Listener& shot = Shot({0.0f, 3.0f, 0.0f}, kForward * 50.0f);
    Steps(50);
    EXPECT_THAT(shot.heard, ElementsAre("+Gate", "-Gate"));
}

} // namespace
} // namespace Testing
