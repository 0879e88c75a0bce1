/*
 * Builds the looks of obstacles in seven materials and wires them to the obstacle's events.
 * AddBarrier makes one child object and passes it to the builder for the chosen material, which
 * fits its parts to the given width. Loose parts are kinematic bodies on the debris layer, held in
 * place until a destruction component takes over. Hits reach that component through onDamage, and
 * the end comes through onMaxCollideAchieved or WhenGone. Placement uses no random numbers, so a
 * barrier of a given width looks the same each time.
 */
#include "content/Track/Barriers.h"

#include "content/Layers.h"
#include "content/Track/TrackKit.h"
#include "game/Obtacles/Chain.h"
#include "game/Obtacles/Destruction.h"
#include "game/Obtacles/Mirror.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Rendering/Model.h"

namespace Content {
namespace {

/// The width of the models that are stretched to fit.
constexpr float kModelWidth = 4.3f;
constexpr float kBrickHeight = 0.57f;
constexpr int kBrickRows = 4;
constexpr int kBoardCount = 4;
// Masses are set so that the forces of a hit send the parts a few units, and not into the camera.
constexpr float kKnockedMass = 2.4f;
constexpr float kBlastedMass = 5.0f;
constexpr std::array kBrickColors{Color::Hex(0xE0714E), Color::Hex(0xC9573F), Color::Hex(0xF08E5E)};
constexpr Color kWoodColor = Color::Hex(0xE8B070);
constexpr Color kAutumnColor = Color::Hex(0xF2913A);
constexpr Color kLeafColor = Color::Hex(0x7FD65A);

// Rounds to the nearest count but gives at least two, which keeps narrow barriers from ending up
// with one part or none. A width of 4.3 at a spacing of 1.1 gives 4.
int CountAcross(float width, float spacing) {
    return std::max(RoundToInt(width / spacing), 2);
}

/// The middle of slot `index` of `count` equal slots across a width.
float SlotX(int index, int count, float width) {
    // Centred on zero: four slots across 4.4 have their middles at -1.65, -0.55, 0.55 and 1.65.
    return ((static_cast<float>(index) + 0.5f) / static_cast<float>(count) - 0.5f) * width;
}

/// Varies a row of like parts: a repeatable number from -1 to 1.
float Jitter(int index) {
    return std::sin(static_cast<float>(index) * 2.4f + 1.0f);
}

SceneObject& AddDebris(SceneObject& parent, std::string_view model, Vector3 position, Vector3 size,
                       float mass) {
    SceneObject& part = AddModel(parent, model).SetLocalPosition(position).SetLayer(Layers::kDebris);
    part.Add<BoxCollider>(size);
    // Kinematic, so that gravity and contacts leave the part standing until it is released. The
    // mass matters from then on.
    part.Add<RigidBody>().SetKinematic(true).mass = mass;
    return part;
}

template <class T>
T& AddDestruction(Obstacle& obstacle, SceneObject& look) {
    T& destruction = look.Add<T>();
    obstacle.onDamage.Add(destruction, &Destruction::OnHit);
    // This event brings no amount, while OnHit expects one, so the final blow is passed on as a
    // hit of 0.
    obstacle.onMaxCollideAchieved.Add(destruction, [&destruction] { destruction.OnHit(0.0f); });
    return destruction;
}

void BuildBricks(Obstacle& obstacle, SceneObject& look, float width) {
    const int perRow = CountAcross(width, 1.1f);
    // The spacing is only a wish: the bricks are stretched or squeezed to fill the width exactly.
    const float brickWidth = width / static_cast<float>(perRow);
    for (int row = 0; row < kBrickRows; ++row) {
        // Every other row is one brick short, which staggers the joints.
        const int count = perRow - row % 2;
        for (int i = 0; i < count; ++i) {
            // A short row is spread over its own length, not the full width, so its bricks keep
            // their size. With bricks of 1.1, three stand at -1.1, 0 and 1.1, right over the
            // joints of a row of four. The small push in depth keeps the face from looking flat.
            const Vector3 position{SlotX(i, count, brickWidth * static_cast<float>(count)),
                                   (static_cast<float>(row) + 0.5f) * kBrickHeight,
                                   0.05f * Jitter(row * 5 + i)};
            SceneObject& brick =
                AddDebris(look, "track/Brick", position, {1.0f, kBrickHeight, 0.7f}, kKnockedMass);
            Paint(brick.SetLocalScale({brickWidth, 1.0f, 1.0f}),
                  kBrickColors[(row * 2 + i) % kBrickColors.size()]);
        }
    }
    AddDestruction<BrickDestruction>(obstacle, look).audioClips = {Sound("Brick"), Sound("Stone")};
    WhenGone(obstacle, Flourish(look, "Brick", TrackEffect("Dust")));
}

void BuildPlanks(Obstacle& obstacle, SceneObject& look, float width) {
    SceneObject& posts = look.AddChild("Posts");
    for (const float side : {-1.0f, 1.0f})
        AddModel(posts, "track/Post").SetLocalPosition({side * (width / 2.0f - 0.3f), 0.0f, 0.22f});
    for (int i = 0; i < kBoardCount; ++i) {
        // The boards hang at heights of 0.38, 0.94, 1.5 and 2.06. The tilt goes on this parent, so
        // that both halves of a board lean as one.
        SceneObject& board = look.AddChild("Board", kUp * (0.38f + 0.56f * static_cast<float>(i)));
        board.SetLocalEulerAngles(kForward * (3.5f * Jitter(i)));
        for (const float side : {-1.0f, 1.0f}) {
            // Two halves make a board, so it can break in the middle. At a width of 4 they are 2
            // long and centred on -1 and 1. The left one is turned round, which puts the same end
            // of the model on the outside at both sides.
            AddDebris(board, "track/Plank", kRight * (side * width / 4.0f), {1.0f, 0.5f, 0.16f}, kBlastedMass)
                .SetLocalScale({width / 2.0f, 1.0f, 1.0f})
                .SetLocalEulerAngles(kUp * (side < 0.0f ? 180.0f : 0.0f));
        }
    }
    look.Add<AudioSource>(Sound("Wood"));
    AddDestruction<PlankDestruction>(obstacle, look).plankParticle = TrackEffect("Chips", kWoodColor);
    // The posts have no bodies and cannot fly off with the planks, so they shrink away instead.
    WhenGone(obstacle, Shrink(posts));
    WhenGone(obstacle, Flourish(look, "Wood", TrackEffect("Dust")));
}

void BuildBranches(Obstacle& obstacle, SceneObject& look, float width) {
    const int count = CountAcross(width, 0.45f);
    for (int i = 0; i < count; ++i) {
        // Every other branch stands a little further back and faces the other way. The turn
        // mirrors its tilt of 10 to 38 degrees, so neighbours cross.
        const float lean = i % 2 == 0 ? 1.0f : -1.0f;
        const Vector3 position{SlotX(i, count, width - 0.7f), 0.85f + 0.25f * Jitter(i), 0.2f * lean};
        AddDebris(look, "track/Branch", position, {0.4f, 2.0f, 0.4f}, kBlastedMass)
            .SetLocalEulerAngles({0.0f, lean < 0.0f ? 180.0f : 0.0f, 24.0f + 14.0f * Jitter(i + 3)});
    }
    look.Add<AudioSource>(Sound("Leaves"));
    AddDestruction<NaturalBranches>(obstacle, look).branchParticle = TrackEffect("Chips", kAutumnColor);
}

void BuildVines(Obstacle& obstacle, SceneObject& look, float width) {
    // With its z axis pointing up, the vines draw back into the road.
    look.SetLocalEulerAngles(kRight * -90.0f);
    const int count = CountAcross(width, 0.5f);
    for (int i = 0; i < count; ++i) {
        // The parent lies on its back, so the local y offsets here are depth: the vines form two
        // staggered rows. The angles are set in world space to undo the parent's turn, and local
        // ones would lay the vines flat.
        AddModel(look, "track/Vine")
            .SetLocalPosition({SlotX(i, count, width), i % 2 == 0 ? 0.2f : -0.1f, 0.0f})
            .SetLocalScale({i % 2 == 0 ? 1.0f : 1.15f, 0.92f + 0.1f * Jitter(i), 1.0f})
            .SetEulerAngles({0.0f, 25.0f * Jitter(i + 1), 8.0f * Jitter(i + 2)});
    }
    look.Add<AudioSource>(Sound("Vine"));
    AddDestruction<LongWines>(obstacle, look).WineParticle = TrackEffect("Chips", kLeafColor);
}

void BuildIce(Obstacle& obstacle, SceneObject& look, float width) {
    const int count = CountAcross(width, 0.4f);
    for (int i = 0; i < count; ++i) {
        const float x = SlotX(i, count, width - 0.6f);
        const float scale = (i % 2 == 0 ? 1.0f : 0.65f) + 0.08f * Jitter(i);
        // The shard is 2 high around its middle, so a middle at the height of its scale puts the
        // foot on the ground: at 0.65 it is 1.3 high and centred on 0.65. The tilt grows with the
        // distance from the centre, to just under 12 degrees outwards at the ends.
        AddDebris(look, "track/IceShard", {x, scale, i % 2 == 0 ? 0.3f : -0.6f}, {0.7f, 2.0f, 0.7f},
                  kKnockedMass)
            .SetLocalScale({1.0f, scale, 1.0f})
            .SetLocalEulerAngles({0.0f, 30.0f * Jitter(i), -24.0f * x / width});
    }
    AddDestruction<IceDestruction>(obstacle, look).iceAudio = Sound("Ice");
    WhenGone(obstacle, Flourish(look, "Ice", TrackEffect("Shatter")));
}

void BuildChains(Obstacle& obstacle, SceneObject& look, float width) {
    // The chains are one animated model, stretched as a whole instead of being repeated: a width
    // of 4.3 leaves it as it is.
    look.SetLocalScale({width / kModelWidth, 1.0f, 1.0f});
    SceneObject& model = AddAnimatedModel(look, "Chains", "Chains");
    model.Add<AudioSource>(Sound("Chain"));
    auto& chain = model.Add<Chain>();
    obstacle.onDamage.Add(chain, &Chain::OnHit);
    WhenGone(obstacle, {chain, &Chain::Break});
    WhenGone(obstacle, Flourish(look, "Unlock", TrackEffect("Pop", kTrackGold)));
    // The shrinking waits 0.35 seconds, or the chains would vanish before their break could be
    // seen.
    WhenGone(obstacle, {chain, [&chain, shrink = Shrink(look)] { chain.CallAfter(0.35f, shrink); }});
}

void BuildMirror(Obstacle& obstacle, SceneObject& look, float width) {
    SceneObject& model = AddModel(look, "track/Mirror").SetLocalScale({width / kModelWidth, 1.0f, 1.0f});
    auto& mirror = look.Add<Mirror>();
    mirror.glass = model.Child("Glass").Get<MeshRenderer>();
    obstacle.onDamage.Add(mirror, &Mirror::OnHit);
    // The flinch moves the model and the shrinking at the end its parent, so the two work on
    // separate objects.
    FlinchOnHit(obstacle, model);
    WhenGone(obstacle, Shrink(look));
    WhenGone(obstacle, Flourish(look, "Glass", TrackEffect("Shatter")));
}

} // namespace

// The look is a child of the obstacle's object, and its origin is on the ground at the middle of
// the width, from where the builders measure. A new material needs a case here, as without one the
// look would stay empty.
SceneObject& AddBarrier(Obstacle& obstacle, Barrier barrier, float width) {
    SceneObject& look = obstacle.Object().AddChild("Barrier");
    switch (barrier) {
        case Barrier::Bricks: BuildBricks(obstacle, look, width); break;
        case Barrier::Planks: BuildPlanks(obstacle, look, width); break;
        case Barrier::Branches: BuildBranches(obstacle, look, width); break;
        case Barrier::Vines: BuildVines(obstacle, look, width); break;
        case Barrier::Ice: BuildIce(obstacle, look, width); break;
        case Barrier::Chains: BuildChains(obstacle, look, width); break;
        case Barrier::Mirror: BuildMirror(obstacle, look, width); break;
    }
    return look;
}

} // namespace Content
