/*
 * Brings the process-wide systems up in a fixed order, advances them once a frame and takes them
 * down again. The constructor readies folder, log, store and random numbers, which `Start` relies
 * on when it loads the first scene. `Frame` then moves the scene on, and `StepPhysics` fits fixed
 * steps into its uneven time.
 */
#include "platform/Engine/Engine.h"

#include <random>
#include <stdexcept>

#include "platform/Animation/Animated.h"
#include "platform/Cameras/Camera.h"
#include "platform/Core/Random.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Navigation/NavigationAgent.h"
#include "platform/Physics/Physics.h"
#include "platform/Scene/Lifecycle.h"
#include "platform/Scene/SceneLoader.h"
#include "platform/Scene/Scenes.h"
#include "platform/Services/Service.h"
#include "platform/Storage/Prefs.h"
#include "platform/Time/MainThread.h"
#include "platform/Time/Scheduler.h"
#include "platform/Time/Time.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Pointers.h"

namespace Platform {

namespace {

/// A scene is drawn once before its first frame runs.
void PoseNewcomers() {
    Animated::PoseNew();
    Camera::PlaceNew();
}

} // namespace

// The lock is taken in the initialiser list, so a failure there throws before the log or the store
// is opened.
Engine::Engine(const EngineOptions& options) : _folderLock(options.dataFolder) {
    Application::SetFlavour(options.flavour);
    Application::SetDataFolder(options.dataFolder);
    Log::OpenFile(options.dataFolder / "game.log");
    Prefs::Open(options.dataFolder);
    Random() = RandomGenerator(options.seed ? *options.seed : std::random_device()());
}

// `_folderLock` is released after this body, so the store and the log are closed while the folder
// is still held.
Engine::~Engine() {
    Lifecycle::SendQuit();
    SceneLoader::Shutdown();
    Tweens::Clear();
    Services::Stop();
    MainThread::DropPosted();
    Lifecycle::FreeDestroyed();
    Prefs::Close();
    Log::CloseFile();
}

void Engine::Start(const Startup& startup) {
    if (startup.beforeFirstScene) startup.beforeFirstScene();

    const auto first = startup.firstScene.empty() ? 0 : Scenes::IndexOf(startup.firstScene);
    // Tests for presence, not for zero: index 0 is a valid first scene.
    if (!first) throw std::invalid_argument(fmt::format("There is no scene \"{}\"", startup.firstScene));
    SceneLoader::LoadNow(*first);

    if (startup.afterFirstScene) startup.afterFirstScene();
    PoseNewcomers();
}

void Engine::Frame(float realDelta) {
    Time::Advance(realDelta);
    MainThread::RunPosted();
    Services::Update();
    Pointers::Update();
    Lifecycle::RunFirstFrames();
    StepPhysics();
    Lifecycle::RunFrames();
    Scheduler::Run();
    Tweens::UpdateAll();
    Animated::UpdateAll();
    NavigationAgent::UpdateAll(Time::Delta());
    Lifecycle::RunLateFrames();
    Camera::UpdateAll(Time::Delta());
    Lifecycle::RunDueDestructions();
    SceneLoader::RunRequests();
    // Follows the scene requests, so that what they have just created is posed before it is drawn.
    PoseNewcomers();
    Lifecycle::FreeDestroyed();
    Prefs::Commit();
}

// Runs no step in a short frame and several in a long one; the remainder stays in `_owedTime`.
void Engine::StepPhysics() {
    _owedTime += Time::Delta();
    while (Scheduler::IsDue(Time::kPhysicsStep, _owedTime)) {
        _owedTime -= Time::kPhysicsStep;
        Lifecycle::RunPhysicsSteps();
        Physics::Step();
    }
    // With a quarter of a step still owed, bodies are drawn 0.75 of a step behind their newest
    // state, which smooths motion between steps.
    RigidBody::DrawAllBehind(Clamp01(1.0f - static_cast<float>(_owedTime) / Time::kPhysicsStep));
}

} // namespace Platform
