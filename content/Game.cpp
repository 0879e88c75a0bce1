#include "content/Game.h"

#include "content/Kit/Gallery.h"
#include "content/Level/LevelScene.h"
#include "content/Publisher/AdsDemoScene.h"
#include "content/Publisher/RemoteDemoScene.h"
#include "content/Scenes/DragDemoScene.h"
#include "content/Scenes/FirstGameScene.h"
#include "content/Scenes/SplashScene.h"
#include "content/Tools/DeveloperTools.h"
#include "content/Tools/UpgradeDemoScene.h"
#include "framework/Configuration/StartupConfigurator.h"
#include "framework/EventBus/EventBusConfigModule.h"
#include "framework/LevelManagement/Loaders/SceneLevelLoader.h"
#include "framework/LevelManagement/Loaders/TemplateLevelLoader.h"
#include "framework/ModuleManagement/Bootstrapper.h"
#include "framework/SplashScreen/SplashScreenConfigModule.h"
#include "game/Core/GameConfig.h"
#include "game/UpgradeSystem/UpgradeSettings.h"

namespace Content {
namespace {

using namespace Korvale::Varnel::Common;

/// The classes that data/resources/ModuleRegistry.json may name.
void RegisterModuleTypes() {
    ModuleRegistry::RegisterTypes<StartupConfigurator, EventBusConfigModule, SplashScreenConfigModule>();
    ModuleRegistry::RegisterTypes<LevelServiceLocator, ProgressionManager, SceneLevelLoader,
                                  SceneLevelDatabase, TemplateLevelLoader, TemplateLevelDatabase>();
    ModuleRegistry::RegisterTypes<Korvale::Game::Core::GameConfig, UpgradeSettings>();
}

void RegisterScenes() {
    // The engine starts in the first, and the splash screen leads to the second.
    Scenes::Register("Splash", BuildSplashScene);
    Scenes::Register("FirstGameScene", BuildFirstGameScene);
    RegisterLevelScenes();

    Scenes::Register("AdsDemo", BuildAdsDemoScene);
    Scenes::Register("RemoteDemo", BuildRemoteDemoScene);
    Scenes::Register("DragDemo", BuildDragDemoScene);
    Scenes::Register("UpgradeDemo", BuildUpgradeDemoScene);
    Scenes::Register("KitGallery", Kit::BuildGallery);
}

} // namespace

Platform::Startup GameStartup(std::string firstScene) {
    RegisterModuleTypes();
    RegisterScenes();
    return {.beforeFirstScene = Bootstrapper::Bootstrap,
            .firstScene = std::move(firstScene),
            .afterFirstScene = StartDebugMenu};
}

} // namespace Content
