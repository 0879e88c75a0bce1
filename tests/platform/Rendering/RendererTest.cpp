/*
 * Draws small scenes into an offscreen window, captures the frame and checks the colours of single
 * pixels. A test places its objects, calls Draw and then asks for the colour at a world position,
 * which is projected through the main camera. Unlit materials and a sky of one plain blue make the
 * expected colours simple to work out. The whole suite runs once for each of two ways of smoothing
 * edges. Reads come from the last captured frame, so a change to the scene shows only after
 * another Draw.
 */
#include "platform/Cameras/Camera.h"
#include "platform/Engine/Window.h"
#include "platform/Rendering/Atmosphere.h"
#include "platform/Rendering/BlobShadow.h"
#include "platform/Rendering/Model.h"
#include "platform/Rendering/Outline.h"
#include "platform/Rendering/ParticleSystem.h"
#include "platform/Rendering/Renderer.h"
#include "platform/Rendering/WorldSprite.h"
#include "platform/Rendering/WorldText.h"
#include "tests/platform/Rendering/ArtTest.h"

namespace Testing {
namespace {

const Vector3 kRed{1.0f, 0.0f, 0.0f};
const Vector3 kGreen{0.0f, 1.0f, 0.0f};
const Vector3 kSky{0.0f, 0.0f, 1.0f};

auto Looks(Vector3 color) {
    // The tolerance is a distance over the three channels together, about 20 of 255 levels.
    return IsWithin(0.08f, color);
}

/// Looks at the origin from 10 units away, against a plain blue sky, in a window wider than the view.
class RendererTest : public ArtTest, public testing::WithParamInterface<EdgeSmoothing> {
protected:
    static constexpr PixelSize kSurface{500, 400};

    RendererTest() {
        CreateObject("Camera").SetPosition(kForward * -10.0f).Add<Camera>();
        auto& sky = CreateObject("Sky").Add<Atmosphere>();
        // With one colour everywhere and no sun, stars or clouds, a pixel without an object is
        // known to be pure blue.
        sky.zenithColor = sky.skyColor = sky.horizonColor = sky.valleyColor = Color::Hex(0x0000FF);
        sky.sunColor = sky.starColor = sky.cloudColor = kClear;
        WriteModel("Cube", R"({"material": "unlit", "shapes": [{"box": 2}]})");
    }

    static MeshRenderer& AddCube(Vector3 position, Color color) {
        auto& cube = AddModel(CreateObject("Cube").SetPosition(position), "Cube").Get<MeshRenderer>();
        cube.material.SetColor("_BaseColor", color);
        return cube;
    }

    DrawStats Draw() {
        const DrawStats stats = renderer.Draw(kSurface.width, kSurface.height);
        frame = renderer.Capture();
        return stats;
    }

    Vector3 ColorAt(Vector3 point) const {
        // value() throws if the camera gives no screen position for the point, so a badly placed
        // probe fails the test instead of reading a wrong pixel.
        const Vector2 pixel = Camera::Main()->WorldToScreen(point).value();
        return Vector3(frame.At(ToInt(pixel.x), ToInt(pixel.y))) / 255.0f;
    }

    int CountPixels(Vector3 color, float tolerance = 0.08f) const {
        return ToInt(std::ranges::count_if(frame.pixels, [&](Bitmap::Pixel pixel) {
            return glm::distance(Vector3(pixel) / 255.0f, color) < tolerance;
        }));
    }

    // Members are made in this order and destroyed in reverse, so the window exists for as long as
    // the renderer does.
    Window window{{.size = kSurface, .isOffscreen = true}};
    Renderer renderer{GetParam()};
    Bitmap frame{0, 0};
};

INSTANTIATE_TEST_SUITE_P(Smoothing, RendererTest,
                         testing::Values(EdgeSmoothing::Filter, EdgeSmoothing::Multisampling));

TEST_P(RendererTest, SolidsHideWhatIsBehindThemAndGlassAndFogBlendWithIt) {
    AddCube({-2.0f, 0.0f, 0.0f}, Color::Hex(0xFF0000)).Object().Rotate({0.0f, 0.0f, 25.0f});
    // Seen from z = -10 this cube is 15 away, so its x of -3 appears at -3 * 10 / 15 = -2, right
    // behind the red one.
    AddCube({-3.0f, 0.0f, 5.0f}, Color::Hex(0x00FF00));
    AddCube({2.0f, 0.0f, 0.0f}, Color::Hex(0x00FF00, 0.5f));
    // Only the drawing is shifted up; the object itself stays at the origin, where the far cube
    // must remain visible.
    AddCube({}, Color::Hex(0x00FF00)).Object().SetDrawOffset(kUp * 3.0f);
    // Far enough away for the fog to blend it about half with the sky.
    AddCube({0.0f, 0.0f, 83.5f}, Color::Hex(0x00FF00));
    Draw();

    // The view is narrower than the window: of 500 by 400 pixels it takes 300 by 400.
    EXPECT_EQ(frame.width, 300);
    EXPECT_THAT(ColorAt({-2.0f, 0.0f, 0.0f}), Looks(kRed));
    EXPECT_THAT(ColorAt({2.0f, 0.0f, 0.0f}), Looks((kGreen + kSky) * 0.5f));
    EXPECT_THAT(ColorAt(kUp * 3.0f), Looks(kGreen));
    EXPECT_THAT(ColorAt({}), Looks((kGreen + kSky) * 0.5f));
    EXPECT_THAT(ColorAt(kUp * -3.0f), Looks(kSky));
    // The wide tolerance accepts a range of mixtures between red and sky, which occur along the
    // edges of the turned cube.
    EXPECT_GT(CountPixels((kRed + kSky) * 0.5f, 0.25f), 50) << "the slanted edges are not smoothed";
}

TEST_P(RendererTest, CopiesShareADrawCallAndWhatIsOutOfSightCostsNothing) {
    // The sky has a cost of its own, so the counts below are compared with an empty scene.
    const DrawStats empty = Draw();
    for (int i = 0; i < 20; ++i) AddCube(kForward * (3.0f * i), kWhite);
    // In turn too far to the side, behind the camera at z = -10, and too far ahead.
    for (const Vector3& hidden : {kRight * 30.0f, kForward * -20.0f, kForward * 200.0f})
        AddCube(hidden, kWhite);
    AddCube({}, kWhite).SetEnabled(false);
    Destroy(AddCube({}, kWhite).Object());
    Frames();

    const DrawStats full = Draw();
    EXPECT_EQ(full.drawCalls, empty.drawCalls + 1);
    // A box has 6 faces of 2 triangles, hence 12 for each of the 20 visible cubes.
    EXPECT_EQ(full.triangles, empty.triangles + 20 * 12);
}

TEST_P(RendererTest, LightComesFromAboveAlsoOnAMirroredObject) {
    WriteModel("Ball", R"({"shapes": [{"sphere": 1.5, "color": "#C0C0C0", "segments": 20}]})");
    AddModel(CreateObject("Plain").SetPosition(kRight * -2.0f), "Ball");
    // A negative scale turns the triangles inside out. If the normals were not handled to match,
    // the lower half would be the bright one.
    AddModel(CreateObject("Mirrored").SetPosition(kRight * 2.0f).SetLocalScale({1.0f, -1.0f, 1.0f}), "Ball");
    Draw();
    for (const float x : {-2.0f, 2.0f}) {
        EXPECT_GT(ColorAt({x, 0.5f, -1.4f}).g, 0.6f);
        EXPECT_LT(ColorAt({x, -1.2f, -0.9f}).g, 0.5f);
    }
}

TEST_P(RendererTest, ALiquidEndsAtItsTiltedLevelAndAPatternScrolls) {
    Material& liquid = AddCube(kUp * 3.0f, Color::Hex(0xFF0000)).material;
    liquid.shader = Shader::Liquid;
    liquid.SetFloat("_Glow", 1.0f);
    liquid.SetVector("_FillAmount", {});
    // The level passes through the cube's centre and tilts. At 0.2 above the centre the left side
    // is therefore still filled, while the right side is empty and shows the sky.
    liquid.SetFloat("_WobbleX", 0.8f);
    MeshRenderer& belt = AddCube({}, Color::Hex(0xFF0000));
    belt.material.pattern = Pattern::Stripes;
    belt.material.SetColor("_PatternColor", Color::Hex(0x00FF00));
    Draw();
    EXPECT_THAT(ColorAt({-0.8f, 3.2f, -1.0f}), Looks(kRed));
    EXPECT_THAT(ColorAt({0.8f, 3.2f, -1.0f}), Looks(kSky));
    EXPECT_THAT(ColorAt({}), Looks(kGreen));

    // The offset moves the stripes under a fixed point, so the base colour replaces the pattern
    // colour there. Its large size checks that the pattern holds far from zero.
    belt.material.SetTextureOffset("_BaseMap", {-100.5f, 0.0f});
    Draw();
    EXPECT_THAT(ColorAt({}), Looks(kRed));
}

TEST_P(RendererTest, OutlinesShadowsAndParticlesShow) {
    SceneObject& cube = AddCube({}, Color::Hex(0xFF0000)).Object();
    WriteModel("Ball",
               R"({"material": "unlit", "shapes": [{"sphere": 1, "color": "#FF0000", "segments": 20}]})");
    // The outline goes on the parent and must cover the model below it.
    auto& outline = AddModel(CreateObject("Ball").SetPosition(kUp * 3.0f), "Ball").Parent()->Add<Outline>();
    outline.color = Color::Hex(0x00FF00);
    outline.width = 0.3f;
    cube.Add<BlobShadow>(2.0f).groundHeight = -3.0f;
    WriteEffect("Dot", R"({"look": "dot", "steady": true, "size": 1, "at": [3, 0, 0]})");
    cube.Add<ParticleSystem>("Dot").tint = Color::Hex(0x00FF00);
    Draw();

    EXPECT_THAT(ColorAt(kUp * 3.0f), Looks(kRed));
    // The ball ends at 1 and its rim at about 1.3, so 1.13 falls on the rim.
    EXPECT_THAT(ColorAt({1.13f, 3.0f, 0.0f}), Looks(kGreen));
    EXPECT_LT(ColorAt(kUp * -3.0f).b, 0.85f);
    EXPECT_THAT(ColorAt(kRight * 3.0f), Looks(kGreen));
}

TEST_P(RendererTest, AnOutlineClosesAroundSharpCorners) {
    auto& outline = AddCube({}, Color::Hex(0xFF0000)).Object().Add<Outline>();
    outline.color = Color::Hex(0x00FF00);
    outline.width = 0.5f;
    Draw();

    EXPECT_THAT(ColorAt({}), Looks(kRed));
    EXPECT_THAT(ColorAt({1.12f, 0.0f, -1.0f}), Looks(kGreen));
    // Diagonally outside the corner of the front face. An outline that only pushed each face along
    // its own normal would leave a gap here.
    EXPECT_THAT(ColorAt({1.12f, 1.12f, -1.0f}), Looks(kGreen));
}

TEST_P(RendererTest, TextIsOutlinedAndHiddenBySolidsUnlessOnTop) {
    auto& text = CreateObject("Text").SetPosition(kForward * 5.0f).Add<WorldText>();
    text.SetText("8");
    text.fontSize = 3.0f;
    text.color = Color::Hex(0x00FF00);
    text.outlineColor = Color::Hex(0xFF0000);
    Draw();
    const int filled = CountPixels(kGreen);
    EXPECT_GT(filled, 300);
    EXPECT_GT(CountPixels(kRed), 300);

    AddCube({}, kWhite);
    Draw();
    EXPECT_EQ(CountPixels(kGreen), 0);
    text.isOnTop = true;
    Draw();
    // Exactly as many pixels as before the cube came, so no part of the text is hidden.
    EXPECT_EQ(CountPixels(kGreen), filled);
}

TEST_P(RendererTest, APortraitFillsItsSquareUprightOnAClearGround) {
    // The two boxes stand far from the origin and form a tower 10 wide and 20 high, so the
    // portrait must find and frame the model by itself.
    WriteModel("Totem", R"({"material": "unlit", "portrait": {"turn": [0, 0, 0]}, "shapes": [
        {"box": 10, "at": [70, 5, 0], "color": "#FF0000"}, {"box": 10, "at": [70, 15, 0], "color": "#00FF00"}]})");
    auto& picture = CreateObject("Picture").Add<WorldSprite>();
    picture.sprite = Sprite("model:Totem");
    picture.size = Vector2(4.0f);
    // A missing picture must be reported once, although two frames are drawn, and must not stop
    // the rest from showing.
    CreateObject("Broken").Add<WorldSprite>().sprite = Sprite("icons/Missing");
    // Something see-through in the same frame, whose blending would suffer if painting the
    // portrait left the drawing state changed.
    AddCube({3.0f, 3.0f, -2.0f}, kWhite.WithAlpha(0.5f));

    // The first frame is interrupted to paint the portrait, and must come out like the second.
    Draw();
    const Bitmap first = frame;
    Draw();
    EXPECT_TRUE(frame.pixels == first.pixels);
    EXPECT_THAT(ColorAt(kUp * 1.7f), Looks(kGreen));
    EXPECT_THAT(ColorAt(kUp * -1.7f), Looks(kRed));
    // The tower is half as wide as it is high and fills about 1 to either side of the centre. At
    // 1.5 the square is still there but clear, so the sky shows.
    EXPECT_THAT(ColorAt(kRight * 1.5f), Looks(kSky));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("icons/Missing")));
    EXPECT_THROW(renderer.SaveScreenshot(folder.Path() / "no/such/folder.png"), std::runtime_error);
}

} // namespace
} // namespace Testing
