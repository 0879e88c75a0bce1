/*
 * Builds a small room from box colliders, bakes a walkable mesh from it and checks how agents move
 * on it. The fixture loads the room before each test; a test may load it again, and then the
 * shared surface refers to the newest room. Agents are placed, given goals and moved by letting
 * frames pass, after which their positions are read back. A test that changes the room calls Build
 * again before it queries the mesh.
 */
#include "platform/Navigation/NavigationAgent.h"
#include "platform/Physics/Collider.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace Testing {
namespace {

/// A floor of 12 by 12 at height 0, with a chest of 4 by 4 in its middle.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() { LoadRoom(); }

    void LoadRoom() {
        LoadScene([this](SceneObject& root) {
            SceneObject& room = root.AddChild("Room");
            // The box is 1 thick and centred at -0.5, which puts its top at height 0.
            room.AddChild("Floor", {0.0f, -0.5f, 0.0f}).Add<BoxCollider>(Vector3(12.0f, 1.0f, 12.0f));
            room.AddChild("Chest", {0.0f, 1.0f, 0.0f}).Add<BoxCollider>(Vector3(4.0f, 2.0f, 4.0f));
            // A trigger must leave the floor walkable: the first expectation below finds ground
            // right here.
            room.AddChild("Area", {5.0f, 0.5f, 5.0f}).Add<BoxCollider>().SetTrigger(true);
            surface = room.Add<NavigationSurface>();
        });
        surface->Build();
    }

    static NavigationAgent& Pet(Vector3 position) {
        return CreateObject("Pet").SetPosition(position).Add<NavigationAgent>();
    }

    // The chest reaches 2 from the centre; the extra 0.1 also catches points that hug its sides.
    // Height is ignored.
    static bool IsInChest(Vector3 point) { return std::abs(point.x) < 2.1f && std::abs(point.z) < 2.1f; }

    Ref<NavigationSurface> surface;
};

TEST_F(NavigationTest, OnlyTheOpenFloorIsWalkable) {
    EXPECT_THAT(Navigation::NearestPoint({5.0f, 1.0f, 5.0f}, 2.0f).value(),
                IsNear({5.0f, 0.0f, 5.0f}, 0.03f));
    EXPECT_THAT(Navigation::NearestPoint({30.0f, 0.0f, 0.0f}, 50.0f).value(),
                IsNear({5.6f, 0.0f, 0.0f}, 0.2f));
    EXPECT_FALSE(Navigation::NearestPoint({30.0f, 0.0f, 0.0f}, 2.0f));
    EXPECT_FALSE(Navigation::NearestPoint({}, 2.0f));
    EXPECT_FALSE(Navigation::NearestPoint(Vector3(std::nanf("")), 50.0f));
    // Four outer corners and four around the chest make 8. The bound also keeps the loop below
    // from passing on an empty mesh.
    ASSERT_GE(Navigation::Vertices().size(), 8U);
    for (const Vector3& vertex : Navigation::Vertices()) EXPECT_FALSE(IsInChest(vertex));
}

TEST_F(NavigationTest, AnAgentWalksAroundFurnitureAndOtherAgents) {
    NavigationAgent& pet = Pet({0.0f, 0.0f, -5.0f});
    ASSERT_TRUE(pet.SetDestination({0.0f, 0.0f, 5.0f}));
    // The straight line is 10 long, but even a path that touches the chest's corners takes 3.6 + 4
    // + 3.6 = 11.2.
    EXPECT_GT(pet.RemainingDistance(), 11.0f);
    NavigationAgent& north = Pet({4.5f, 0.0f, -4.0f});
    NavigationAgent& south = Pet({4.5f, 0.0f, 4.0f});
    north.SetDestination(south.Object().Position());
    south.SetDestination(north.Object().Position());

    for (int frame = 0; frame < 360; ++frame) {
        Frames();
        ASSERT_FALSE(IsInChest(pet.Object().Position()));
        ASSERT_GT(glm::distance(north.Object().Position(), south.Object().Position()), 0.6f);
    }
    EXPECT_THAT(pet.Object().Position(), IsNear({0.0f, 0.0f, 5.0f}, 0.1f));
    EXPECT_THAT(north.Object().Position(), IsNear({4.5f, 0.0f, 4.0f}, 0.1f));
    EXPECT_LE(pet.RemainingDistance(), pet.stoppingDistance);
    EXPECT_GT(glm::dot(south.Object().Forward(), -kForward), 0.9f);
}

TEST_F(NavigationTest, AnAgentStopsShortOfOneThatStandsOnItsGoal) {
    const Vector3 taken(4.5f, 0.0f, 3.0f);
    Pet(taken);
    NavigationAgent& late = Pet({4.5f, 0.0f, -3.0f});
    late.SetDestination(taken);
    for (int frame = 0; frame < 300; ++frame) Frames();
    // At two radii the agents would touch, so 2.2 leaves a small gap.
    EXPECT_NEAR(glm::distance(late.Object().Position(), taken), 2.2f * late.radius, 0.2f);
    EXPECT_LE(late.RemainingDistance(), late.stoppingDistance);
}

TEST_F(NavigationTest, AnAgentYieldsToAFingerAndWalksBackWhenDropped) {
    NavigationAgent& pet = Pet({4.0f, 0.0f, 0.0f});
    pet.SetDestination({4.0f, 0.0f, 4.0f});
    const Vector3 held(8.0f, 1.0f, 0.0f);
    for (int frame = 0; frame < 30; ++frame) {
        // Set anew before each frame, so the agent gets no chance to pull itself back; x = 8 lies
        // beyond the floor's edge at 6.
        pet.Object().SetPosition(held);
        Frames();
        ASSERT_THAT(pet.Object().Position(), IsNear(held, 0.01f));
    }
    Wait(4.0f);
    EXPECT_THAT(pet.Object().Position(), IsNear({4.0f, 0.0f, 4.0f}, 0.1f));
}

TEST_F(NavigationTest, AnAgentFarAwayOrSwitchedOffIsOffTheMesh) {
    NavigationAgent& pet = Pet({100.0f, 0.0f, 0.0f});
    EXPECT_FALSE(pet.IsOnMesh());
    EXPECT_FALSE(pet.SetDestination({}));
    ASSERT_TRUE(pet.Warp({4.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(pet.IsOnMesh());

    pet.SetDestination({4.0f, 0.0f, 4.0f});
    // Switching off drops the destination, so the agent is still at its warp point a second after
    // it is switched on again.
    pet.SetEnabled(false);
    EXPECT_FALSE(pet.IsOnMesh());
    pet.SetEnabled(true);
    Wait(1.0f);
    EXPECT_THAT(pet.Object().Position(), IsNear({4.0f, 0.0f, 0.0f}, 0.03f));
}

TEST_F(NavigationTest, TheSameRoomIsBuiltOnceAndAChangedOneAgain) {
    const NavigationMesh* first = surface->Mesh();
    LoadRoom();
    // The old pointer is only compared, not followed; equal addresses mean that the second room
    // got the same mesh.
    EXPECT_EQ(surface->Mesh(), first);

    surface->Object().Child("Chest").SetActive(false);
    surface->Build();
    EXPECT_TRUE(Navigation::NearestPoint({}, 0.1f));

    surface->Object().Child("Floor").SetLocalScale(0.01f);
    surface->Build();
    EXPECT_FALSE(Navigation::NearestPoint({}, 50.0f));
}

} // namespace
} // namespace Testing
