#pragma once

#include "content/Prelude.h"
#include "framework/MenuManagement/MenuManager.h"
#include "framework/StateMachine/StateMachine.h"
#include "game/Gameplay/Boss/BossManager.h"
#include "game/Gameplay/Camera/CameraChange.h"
#include "game/Gameplay/Managers/SkipItManager.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "game/Gameplay/Player/PlayerShooter.h"
#include "game/Gameplay/Wand/WandManager.h"
#include "game/StateMachine/LevelStartState.h"
#include "game/StateMachine/LevelSuccessState.h"
#include "game/StateMachine/PetScreenState.h"
#include "game/UI/Menus/LevelFailMenu.h"
#include "game/UI/Menus/LevelPlayMenu.h"
#include "game/UI/Menus/LevelStartMenu.h"
#include "game/UI/Menus/LevelSuccessMenu.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/Canvas.h"

namespace Content {

/// What the builders of a level scene hand on to each other. Each fills in its own part, and may use the
/// parts that are listed above it.
struct LevelParts {
    SceneObject& root;

    Ref<SkipItManager> tickets;
    Ref<WandManager> wands;
    Ref<CameraChange> cameras;
    Ref<PetManager> pets;
    /// The part of the pet room that is active only while it is shown.
    Ref<SceneObject> petRoom;
    /// The buttons over the pet room, which the pets' tags keep clear of. The pet screens fill it in, and
    /// the pets find it when they are copied into the room.
    std::shared_ptr<Ref<SceneObject>> petRoomControls = std::make_shared<Ref<SceneObject>>();

    /// The character's object, with its shooter, and the container of its projectiles.
    Ref<SceneObject> player;
    Ref<PlayerShooter> shooter;
    Ref<SceneObject> projectiles;

    /// The canvas that takes the first tap and the steering finger, behind all others.
    Ref<Canvas> steering;
    /// Above the screens and always there, with the money counter.
    Ref<SceneObject> hud;
    /// An empty canvas that shows with the start screen from level 4 on, and goes when the run begins.
    Ref<SceneObject> bottomBar;
    Ref<MenuManager> menus;
    Ref<LevelStartMenu> startScreen;
    Ref<LevelPlayMenu> playScreen;
    Ref<LevelSuccessMenu> successScreen;
    Ref<LevelFailMenu> failScreen;
    /// The part of the play screen that goes when the boss area is reached.
    Ref<SceneObject> runOffers;

    /// Its states are start, play, success and fail; more may be appended.
    Ref<StateMachine> flow;
    Ref<LevelStartState> startState;
    Ref<LevelSuccessState> successState;
    Ref<PetScreenState> petState;

    float finishZ = 0.0f;
    float lastRowZ = 0.0f;
    Ref<BossManager> boss;
};

} // namespace Content
