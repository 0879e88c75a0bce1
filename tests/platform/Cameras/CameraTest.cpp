/*
 * Checks how the real camera is driven by two virtual ones. chase follows a target at an offset,
 * while fixed stands still with a narrower view. The tests change a priority, an enabled state or
 * the target, let time pass and read where the camera is.
 */
#include "platform/Cameras/Camera.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace Testing {
namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() {
        LoadScene([this](SceneObject& root) {
            camera = root.AddChild("Camera").Add<Camera>();
            target = root.AddChild("Target", {0.0f, 0.0f, 10.0f});
            chase = root.AddChild("Chase").Add<VirtualCamera>();
            chase->follow = target;
            chase->followOffset = {0.0f, 2.0f, -4.0f};
            chase->damping = {0.5f, 0.0f, 0.0f};
            fixed = root.AddChild("Fixed", {8.0f, 2.0f, 6.0f}).Add<VirtualCamera>();
            fixed->fieldOfView = 40.0f;
            chase->blendTime = fixed->blendTime = 1.0f;
        });
    }

    Vector3 Eye() const { return camera->Object().Position(); }

    Ref<Camera> camera;
    Ref<SceneObject> target;
    Ref<VirtualCamera> chase;
    Ref<VirtualCamera> fixed;
};

TEST_F(CameraTest, IsInPlaceWhenTheSceneIsFirstDrawnAndCutsInItsFirstFrame) {
    // Target plus offset: (0, 0, 10) + (0, 2, -4).
    EXPECT_THAT(Eye(), IsNear({0.0f, 2.0f, 6.0f}));
    fixed->priority = 10;
    Frames();
    EXPECT_THAT(Eye(), IsNear({8.0f, 2.0f, 6.0f}));
}

TEST_F(CameraTest, BlendsToTheHighestPriorityAndTurnsBackWithoutAJump) {
    // Gets past the first frame, in which the change would be a cut and not a blend.
    Frames();
    fixed->priority = 10;
    Wait(0.5f);
    // Half of the one-second blend, so x is midway between 0 and 8.
    EXPECT_THAT(Eye(), IsNear({4.0f, 2.0f, 6.0f}));
    EXPECT_NEAR(camera->fieldOfView, 50.0f, 0.01f);

    fixed->SetEnabled(false);
    Frames();
    EXPECT_NEAR(Eye().x, 4.0f, 0.05f);
    Wait(1.0f);
    EXPECT_THAT(Eye(), IsNear({0.0f, 2.0f, 6.0f}));
}

TEST_F(CameraTest, LagsOnlyOnDampedAxes) {
    Frames();
    target->Translate({1.0f, 0.0f, 1.0f});
    Wait(0.5f);
    // A damping of 0.5 leaves exp(-0.5 / 0.5) of the way to go after 0.5 s. z has no damping and
    // moves the full 1.
    EXPECT_THAT(Eye(), IsNear({1.0f - std::exp(-1.0f), 2.0f, 7.0f}));
}

TEST_F(CameraTest, ScreenPointsRaysAndMatricesAgreeAndANarrowViewKeepsItsWidth) {
    chase->Object().SetEulerAngles({20.0f, 10.0f, 0.0f});
    Frames();
    const Vector3 point(3.0f, 1.0f, 16.0f);
    const float across = camera->WorldToScreen(point).value().x / Screen::Size().x;
    EXPECT_GT(across, 0.5f);

    Screen::Resize(450, 1050);
    const Vector2 pixel = camera->WorldToScreen(point).value();
    EXPECT_NEAR(pixel.x / 450.0f, across, 1e-4f);
    EXPECT_THAT(camera->ScreenPointToRay(pixel).PointAt(glm::distance(Eye(), point)), IsNear(point));
    const Vector4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vector4(point, 1.0f);
    EXPECT_LT(glm::distance((Vector2(clip) / clip.w + 1.0f) * 0.5f * Screen::Size(), pixel), 0.01f);
    // The origin lies behind the camera, so it has no place on the screen.
    EXPECT_FALSE(camera->WorldToScreen({}));
}

} // namespace
} // namespace Testing
