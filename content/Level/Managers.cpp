/*
 * Builds the parts of a level that have no place on the road: the managers, the wand catalogue and
 * the state machine. AddManagers and AddWandCatalogue come early, because later builders read the
 * tickets and the wands from LevelParts. AddFlow comes after the character and the screens, since
 * the play state needs the runner and the steering canvas. WandTemplate turns one table entry into
 * an object that carries the wand's figures and its projectile templates.
 */
#include "content/Level/Managers.h"

#include "content/Kit/Icons.h"
#include "content/Level/Projectiles.h"
#include "content/Level/Tables.h"
#include "framework/Packages/UpgradeSystem/UpgradeResource.h"
#include "framework/StateMachine/StateMachine.h"
#include "game/Gameplay/Managers/AdManager.h"
#include "game/Gameplay/Managers/GamePauseManager.h"
#include "game/Gameplay/Managers/LevelRunManager.h"
#include "game/Gameplay/Managers/MoneyManager.h"
#include "game/Gameplay/Managers/SkipItManager.h"
#include "game/Gameplay/Player/PlayerRunController.h"
#include "game/Gameplay/Wand/Wand.h"
#include "game/Gameplay/Wand/WandManager.h"
#include "game/StateMachine/LevelFailState.h"
#include "game/StateMachine/LevelPlayState.h"
#include "game/StateMachine/LevelStartState.h"
#include "game/StateMachine/LevelSuccessState.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/Haptics.h"
#include "platform/Rendering/Model.h"
#include "platform/Rendering/ParticleSystem.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Scene/SceneObject.h"

namespace Content {
namespace {

// The lambda keeps a reference to the entry, so the entry must stay where it is for as long as the
// template can be used. The projectile's colour also tints the wand's aura, so that the two match.
Template WandTemplate(const Tables::WandEntry& entry) {
    return {entry.name, [&entry](SceneObject& object) {
                AddModel(object, entry.model).Add<Animator>("run/Wand");
                object.Add<ParticleSystem>("run/WandAura").tint = entry.projectile.color;
                auto& wand = object.Add<Wand>();
                wand.wandName = entry.name;
                wand.wandImage = Sprite("model:" + entry.model);
                wand.openAtLevel = entry.openAtLevel;
                wand.wandDamage = entry.damage;
                wand.wandFireRate = entry.fireRate;
                wand.wandFireDistance = entry.range;
                // The projectile and the flash are templates inside the wand, so whoever holds a
                // wand can fire without going back to the table.
                wand.bulletTemplate = ProjectileTemplate(entry.projectile);
                wand.muzzleFlashTemplate = MuzzleFlashTemplate(entry.projectile);
            }};
}

} // namespace

void AddManagers(LevelParts& level) {
    SceneObject& managers = level.root.AddChild("Managers");
    managers.Add<MoneyManager>();
    managers.Add<AdManager>();
    managers.Add<LevelRunManager>();
    managers.Add<HapticReceiver>();

    // The stock of tickets is a component of its own. The SkipItManager is added after it and gets
    // a reference to it, so both live on the same object.
    auto& stock = managers.Add<UpgradeResource>();
    stock.resourceName = "skipIt";
    stock.resourceIcon = Kit::Icons::kTicket;
    stock.tobeSaved = true;
    level.tickets = managers.Add<SkipItManager>();
    level.tickets->skipItResource = stock;
}

void AddWandCatalogue(LevelParts& level) {
    SceneObject& catalogue = level.root.AddChild("WandCatalogue");
    level.wands = catalogue.Add<WandManager>();
    // The rack is inactive before the first wand is added, so that nothing in the catalogue is
    // shown or runs.
    SceneObject& rack = catalogue.AddChild("Rack").SetActive(false);
    for (const Tables::WandEntry& entry : Tables::Wands().wands) {
        // Wands are listed in the order of the table, which makes the index of a wand its place
        // there. Each is inactive itself as well as under the rack, so a copy taken out of the
        // rack has to be activated.
        level.wands->wandsList.push_back(
            {.wand = rack.AddChild(WandTemplate(entry)).SetActive(false).Get<Wand>()});
    }
}

// Reads the steering canvas and the player from LevelParts, so AddScreens and AddCharacter must
// have run.
void AddFlow(LevelParts& level) {
    SceneObject& object = level.root.AddChild("Flow");
    level.flow = object.Add<StateMachine>();
    level.startState = object.Add<LevelStartState>();
    auto& play = object.Add<LevelPlayState>();
    level.successState = object.Add<LevelSuccessState>();
    auto& fail = object.Add<LevelFailState>();
    // The order matters to whoever picks a state by its index, and further states belong at the
    // end, so that these four keep theirs.
    level.flow->states = {level.startState, play, level.successState, fail};

    play.inputCanvas = level.steering;
    // The runner is still disabled at this point, but it is there to be found on the player.
    play.runnerController = level.player->Get<PlayerRunController>();
    play.levelFailState = fail;

    // The pause gets the state machine along with the play and success states, so that it can tell
    // these two from the others.
    auto& pause = object.Add<GamePauseManager>();
    pause.stateMachine = level.flow;
    pause.levelPlayState = play;
    pause.levelSuccessState = level.successState;
}

} // namespace Content
