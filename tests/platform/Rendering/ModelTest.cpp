/*
 * Checks that model files turn into correct meshes and object trees, and that faulty files are
 * refused with a useful message. Shapes are judged by the volume their triangles enclose, which
 * exposes missing or inverted faces without comparing vertices. Tests parse JSON directly or write
 * files through the fixture, which a model needs as soon as another one refers to it by name. The
 * last test stands outside the fixture and loads the shipped art instead.
 */
#include "platform/Rendering/Model.h"
#include "platform/Rendering/ParticleEffect.h"
#include "platform/Rendering/Sprite.h"
#include "tests/platform/Rendering/ArtTest.h"

namespace Testing {
namespace {

using ModelTest = ArtTest;

/// Right only for a closed mesh whose triangles all face outward.
float VolumeOf(const Mesh& mesh) {
    float volume = 0.0f;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.Vertices()[mesh.Indices()[i + n]]; };
        // Signed volume of the tetrahedron between the triangle and the origin. Triangles facing
        // away from the origin add and those facing it subtract, which leaves just the enclosed
        // space.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6.0f;
    }
    return volume;
}

TEST_F(ModelTest, ShapesAreClosedSolidsOfTheSizeAskedFor) {
    // The volumes follow from geometry. A capsule of radius 1 and total height 4 is a cylinder of
    // height 2 plus a sphere: 6.28 + 4.19 = 10.47. The tapered box is a pyramid: 2 * 2 * 3 / 3 =
    // 4. The mirrored box counts four times and is repeated three times, giving 12. The last case
    // has a negative scale, so its faces must be turned round again to keep the volume positive.
    const std::pair<std::string_view, float> volumes[] = {
        {R"("box": [1, 2, 3])", 6.0f},
        {R"("box": [2, 2, 2], "bevel": 0.5, "segments": 8)", 6.88f},
        {R"("box": [2, 3, 2], "taper": 0)", 4.0f},
        {R"("sphere": [1, 2, 1], "segments": 48)", 8.38f},
        {R"("sphere": 1, "dome": true, "segments": 48)", 2.09f},
        {R"("cylinder": [1, 2], "arc": 90, "segments": 16)", 1.57f},
        {R"("cone": [1, 3], "segments": 48)", 3.14f},
        {R"("capsule": [1, 4], "segments": 48)", 10.47f},
        {R"("torus": [2, 0.5], "arc": 180, "segments": 32, "sides": 48)", 4.93f},
        {R"("lathe": [[0, 1], [1, 1], [1, 0], [0, 0]], "segments": 48)", 3.14f},
        {R"("polygon": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2)", 6.0f},
        {R"("star": [2, 1], "points": 2, "depth": 3)", 4.0f},
        {R"("tube": [[0, 0, 0], [0, 0, 3]], "radius": [1, 0], "segments": 48)", 3.14f},
        {R"("gem": [1, 3], "taper": 0, "segments": 4)", 2.0f},
        {R"("box": 1, "mirror": "xz", "repeat": {"count": 3, "step": [0, 2, 0]})", 12.0f},
        {R"("group": [{"box": 1}], "scale": [-2, 1, 1], "turn": [10, 20, 30])", 2.0f},
    };
    for (const auto& [shape, volume] : volumes) {
        // Away from the origin a missing face changes the volume, too.
        const auto json = fmt::format(R"({{"shapes": [{{{}, "at": [3, 4, 5]}}]}})", shape);
        const auto model = DataNode::Parse(json, "test").As<Model>();
        // Flat facets cut inside a curve: a circle of 48 segments loses about 0.3 percent of its
        // area, well within the 2 percent allowed.
        EXPECT_NEAR(VolumeOf(*model.root.mesh), volume, volume * 0.02f) << shape;
    }
}

TEST_F(ModelTest, PartsStandOnTheirPivotsAndAVariantKeepsThemInItsOwnColours) {
    WriteModel("pets/Fox", R"({"palette": {"fur": "#FF0000", "paw": "fur*0.5"}, "parts": {
        "Body": {"pivot": [0, 1, 0], "parts": {
            "LegL": {"pivot": [-1, 0.5, 0], "shapes": [{"box": 1, "at": [-2, 0, 0], "color": "paw"}]},
            "LegR": {"mirrorOf": "LegL", "hidden": true, "material": "additive"}}}}})");
    // The variant replaces only "fur". "paw" is defined as fur*0.5 and must follow, which gives
    // the half blue expected below.
    WriteModel("pets/BlueFox", R"({"base": "pets/Fox", "palette": {"fur": "#0000FF"}})");

    SceneObject& fox = AddModel(CreateObject("Pet"), "pets/BlueFox");
    EXPECT_EQ(fox.Name(), "BlueFox");
    const SceneObject& leg = fox.Child("Body/LegR");
    const auto& renderer = leg.Get<MeshRenderer>();
    EXPECT_FALSE(leg.IsActiveSelf());
    // Pivots are given in the space of the model, not of the parent: the height is 0.5 and not 1 +
    // 0.5. Mirroring turns x from -1 into 1.
    EXPECT_THAT(leg.Position(), IsWithin(1e-4f, Vector3(1.0f, 0.5f, 0.0f)));
    // The box was placed at x = -2 in the same space, so its mirror image must be centred at 2
    // once the pivot is applied.
    EXPECT_THAT(leg.TransformPoint(renderer.mesh->GetBounds().Center()), IsWithin(1e-4f, Vector3(2, 0, 0)));
    EXPECT_EQ(renderer.mesh->ShadedVertices()[0].color, (Color{0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(renderer.material.shader, Shader::Additive);
    // A second copy of the model must share the mesh and not build its own.
    EXPECT_EQ(AddModel(fox, "pets/BlueFox").Child("Body/LegR").Get<MeshRenderer>().mesh, renderer.mesh);
}

TEST_F(ModelTest, ABadFileIsRefusedWithThePlaceOfItsFault) {
    // Each pair holds a faulty file and a piece of the message it must cause, in most cases the
    // path to the faulty field.
    const std::pair<std::string_view, std::string_view> faults[] = {
        {R"({"shapes": [{"box": 1}, {"box": 1, "bevle": 1}]})", "shapes[1]"},
        {R"({"shapes": [{"cube": 1}]})", "shapes[0]: expected a field that names a shape"},
        {R"({"parts": {"A": {"shapes": [{"box": 1, "color": "wod"}]}}})",
         R"(A.shapes[0].color: unknown colour)"},
        {R"({"shapes": [{"sphere": 1, "segments": 0}]})", "shapes[0].segments"},
        {R"({"shapes": [{"box": 1, "scale": [1, 0, 1]}]})", "shapes[0].scale"},
        {R"({"shapes": [{"tube": [[0, 0, 0], [1, 1]]}]})", "shapes[0].tube[1]"},
        {R"({"shapes": [{"polygon": [[1, 1], [1, 1], [1, 1]]}]})", "shapes[0].polygon"},
        {R"({"shapes": [{"model": "Nothing"}]})", R"(unknown model "Nothing")"},
        {R"({"shapes": [{"model": "Loop"}]})", "without end"},
        {R"({"shapes": [{"model": "Crate", "palette": {"wod": "#000000"}}]})", "shapes[0].palette.wod"},
        {R"({"base": "Crate", "palette": {"wood": "#000000", "wod": "#000000"}})", "test: palette.wod"},
        {R"({"parts": {"A": {"mirrorOf": "B"}}})", "A.mirrorOf"},
        {R"({"shapes": [{"group": [{"box": 1, "repeat": {"count": 256}}], "repeat": {"count": 256}}]})",
         "too many triangles"},
    };
    WriteModel("Crate", R"({"palette": {"wood": "#B5703C"}, "shapes": [{"box": 1, "color": "wood"}]})");
    // A model that is its own base; loading must give up instead of following it forever.
    WriteModel("Loop", R"({"base": "Loop"})");
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { DataNode::Parse(fault.first, "test").As<Model>(); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(std::string(fault.second))));
    }
}

// Plain TEST, because the fixture would swap the shipped models and effects for an empty folder. A
// file that throws while loading fails the test.
TEST(ShippedArt, EveryModelEffectAndPictureLoads) {
    for (const std::string& name : Assets::List("models", ".json")) Model::Load(name);
    for (const std::string& name : Assets::List("effects", ".json")) ParticleEffect::Load(name);
    for (const std::string& name : Assets::List("pictures", ".svg")) Sprite(name).Size();
    for (const std::string_view look : kParticleLookNames) Sprite(fmt::format("particles/{}", look)).Size();
}

} // namespace
} // namespace Testing
