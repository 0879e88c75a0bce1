/*
 * Builds what comes after the track: the finish line with its chests and best marker, and the
 * stage with the villain, the bosses and the arena. The BossManager and the stage are made first,
 * because the FinishManager is handed both, along with the villain. The level's cameras, the run
 * offers and finishZ must be set before AddEnding is called. At the end it works out lastRowZ,
 * which depends on how many bosses have been passed.
 */
#include "content/Level/Ending.h"

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "content/Layers.h"
#include "content/Level/Effects.h"
#include "content/Level/NearFade.h"
#include "content/Level/Tables.h"
#include "content/Level/Treasure.h"
#include "game/Gameplay/Boss/BossAnimationController.h"
#include "game/Gameplay/Boss/BossManager.h"
#include "game/Gameplay/Boss/DroskVanish.h"
#include "game/Gameplay/Camera/CameraChange.h"
#include "game/Gameplay/Finish/FinishManager.h"
#include "game/Gameplay/Player/Player.h"
#include "platform/Animation/AnimationClip.h"
#include "platform/Animation/Animator.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/Physics/Collider.h"
#include "platform/Rendering/BlobShadow.h"
#include "platform/Rendering/Model.h"
#include "platform/Rendering/ParticleSystem.h"
#include "platform/Rendering/WorldText.h"
#include "platform/Scene/SceneObject.h"

namespace Content {
namespace {

/// Of the boss stage's origin behind the last row, and of its things from that origin.
constexpr float kStageDistance = 30.0f;
// Measured from the stage's origin, which lies 30 behind the last row. The vanish zone at 2 - 30 =
// -28 is thus 2 behind that row, and the hero at 16 - 30 = -14 is 16 behind it.
constexpr float kVanishZ = 2.0f - kStageDistance;
constexpr float kHeroZ = 16.0f - kStageDistance;
constexpr float kVillainScale = 5.0f;
constexpr float kBossShadowRadius = 4.0f;
/// From the camera. The arch's board goes before it would slide behind the level's number.
constexpr float kBoardClearFrom = 25.0f;
constexpr float kBoardGoneAt = 21.0f;
constexpr float kFlagClearFrom = 13.0f;
constexpr float kFlagGoneAt = 9.0f;

// The box is 8 high and its centre is raised by half of that, so it stands on the road instead of
// sinking halfway into it. At 14 wide it is meant to span the road, so that the character cannot
// run past it.
SceneObject& AddZone(SceneObject& parent, std::string name, float z) {
    const Vector3 size{14.0f, 8.0f, 0.5f};
    SceneObject& zone = parent.AddChild(std::move(name), kForward * z).SetLayer(Layers::kZone);
    zone.Add<BoxCollider>(size).SetTrigger(true).SetCenter(kUp * size.y * 0.5f);
    return zone;
}

WorldText& AddSign(SceneObject& parent, std::string text, float size) {
    auto& sign = parent.Add<WorldText>();
    sign.SetText(std::move(text));
    sign.fontSize = size;
    return sign;
}

/// An object whose animator poses the model below it, which faces the character.
Animator& AddActor(SceneObject& stage, std::string name, std::string_view model, std::string_view animation) {
    // The animator sits on the parent and the model is its child, so a caller can scale or hide
    // the whole actor through the animator's object.
    SceneObject& actor = stage.AddChild(std::move(name));
    AddModel(actor, model).SetName("Model");
    return actor.Add<Animator>(animation);
}

FinishManager& AddFinishLine(LevelParts& level) {
    SceneObject& line = AddZone(level.root, "FinishLine", level.finishZ);
    SceneObject& board = AddModel(line, "finish/Arch").Child("Sign");
    AddSign(board, "FINISH", 1.6f);
    // Only the board fades, and the arch around it stays. The board is clear at 25 from the
    // camera, half gone at 23 and gone at 21.
    board.Add<NearFade>(kBoardClearFrom, kBoardGoneAt);

    const Tables::ChestTable& table = Tables::Chests();
    auto& finish = line.Add<FinishManager>();
    // No chest is made here. The manager gets the template, the parent and the health figures, and
    // needs them all before it wakes.
    finish.chestTemplate = ChestTemplate();
    finish.chestParent = level.root.AddChild("Chests");
    finish.firstLineHp = table.firstLineHp;
    finish.chestHealths = table.chestHealths;
    finish.hpIncreaseRandomness = table.hpIncreaseRandomness;
    finish.endingVisualDistanceLastChest = kStageDistance;
    finish.onPassed.Add(Playing("Finish"));
    // The confetti goes off 9 beyond the line, so that it is still ahead of the character when the
    // line is passed.
    finish.onPassed.Add(AddIdleEffect(line, "run/Confetti", {0.0f, 1.0f, 9.0f}), &ParticleSystem::Play);

    SceneObject& marker = AddModel(line, "finish/BestMarker");
    AddSign(marker.Child("Flag/Sign"), "BEST", 0.7f);
    // The fade is on the flag, so parts of the marker outside it keep their opacity. The sign is
    // below the flag and goes with it.
    marker.Child("Flag").Add<NearFade>(kFlagClearFrom, kFlagGoneAt);
    finish.highScoreTable = marker;
    return finish;
}

SceneObject& AddVillain(SceneObject& stage) {
    Animator& villain = AddActor(stage, "Villain", "bosses/Villain", "boss/Villain");
    villain.StateEntered("Tp").Add(Playing("Vanish"));
    // The zone hangs from the stage and not from the villain, so the villain's scale of 5 does not
    // enlarge or shift it. The same holds for the smoke.
    AddZone(stage, "VanishZone", kVanishZ).Add<DroskVanish>();

    auto& exit = stage.Add<BossAnimationController>();
    exit.droskAnimator = villain;
    exit.smoke = AddIdleEffect(stage, "boss/Smoke", kUp * 3.0f);
    return villain.Object().SetLocalScale(kVillainScale);
}

void AddBosses(BossManager& manager, SceneObject& stage) {
    // Each name serves for the object, for the model under bosses/ and for the animation under
    // boss/, so a new boss needs both assets under the same name.
    for (const char* name : {"Golem", "Toadstool", "Wyrm"}) {
        Animator& boss = AddActor(stage, name, fmt::format("bosses/{}", name), fmt::format("boss/{}", name));
        boss.Object().Add<BlobShadow>(kBossShadowRadius);
        boss.StateEntered("Die").Add(Playing("BossDie"));
        // Both lists grow together, so a boss and its animator share an index. The bosses start
        // hidden, and the manager has to activate the one it wants.
        manager.bosses.emplace_back(boss.Object().SetActive(false));
        manager.anims.emplace_back(boss);
    }
    manager.ps = {AddIdleEffect(stage, "boss/Defeat", kUp * 4.0f), AddIdleEffect(stage, "run/Confetti", kUp)};
    SceneObject& arena = AddModel(stage, "finish/Arena");
    arena.Add<ParticleSystem>("boss/Braziers");
    manager.animation = arena.Add<ClipPlayer>();
    manager.animationClip = &AnimationClip::Load("boss/Victory");
}

} // namespace

void AddEnding(LevelParts& level) {
    // The area and the stage are built at the level's origin, not at their final distance. Further
    // down, the FinishManager receives both, with the stage's distance from the last chest.
    auto& boss = AddZone(level.root, "BossArea", 0.0f).Add<BossManager>();
    level.boss = boss;
    SceneObject& stage = level.root.AddChild("BossStage");
    boss.drosk = AddVillain(stage);
    // Raised by the player's height because the character's origin is that far above the road.
    boss.playerBossTransform = stage.AddChild("HeroPlace", {0.0f, Player::kHeight, kHeroZ});
    boss.objectToHidesWhenCollide = {level.runOffers};
    AddBosses(boss, stage);
    // Following the fixed place instead of the player keeps this view still while the character
    // moves up to it.
    level.cameras->CameraAt(CameraChange::BossFightCameraIndex).follow = boss.playerBossTransform;

    FinishManager& finish = AddFinishLine(level);
    finish.drosk = boss.drosk;
    finish.endingVisual = stage;
    finish.bossEndingCollider = boss.Object();
    // The rows begin at the finish line and are evenly spaced. With a finish at 200, a spacing of
    // 5 and 10 lines, the last row would be at 250. AddScenery runs after this, so the value has
    // to be set here.
    level.lastRowZ = level.finishZ + finish.ofsettBetweenChestsZ *
                                         static_cast<float>(finish.CountLines(boss.PassedBossAmount()));
}

} // namespace Content
