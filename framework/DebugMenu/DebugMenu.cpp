/*
 * Carries out the menu's commands through the level services, the saved preferences and the
 * scene's canvases. Creation may stop the time and announces the menu; destruction undoes the
 * pause and announces the closing. Closing therefore needs no more than destroying the object.
 */
#include "framework/DebugMenu/DebugMenu.h"

#include "framework/DebugMenu/DebugMenuEvents.h"
#include "framework/EventBus/EventBus.h"
#include "framework/LevelManagement/LevelServiceLocator.h"
#include "platform/Scene/Scenes.h"
#include "platform/Storage/Prefs.h"
#include "platform/Time/Time.h"

namespace Korvale::Varnel::Common {

void DebugMenu::LoadNextLevel() {
    ProgressionManager::Instance().HandleLevelComplete(true);
    LevelServiceLocator::Instance().ActiveLoader().LoadNextLevel();
}

void DebugMenu::ReloadCurrentLevel() {
    LevelServiceLocator::Instance().ActiveLoader().ReloadCurrentLevel();
}

void DebugMenu::LoadLevelWithIndex() {
    if (levelDropdown->Options().empty()) return;
    // The options are in level order, so the chosen position is the level index: the entry "5" is
    // position 4.
    LevelServiceLocator::Instance().ActiveLoader().LoadLevelWithIndex(levelDropdown->Value());
}

void DebugMenu::ToggleUI() {
    // The flag is static and outlives the menu, so a menu opened later can show what an earlier
    // one hid.
    uiEnabled = !uiEnabled;
    for (Canvas* other : FindComponents<Canvas>()) {
        // The menu's own canvas is spared, or there would be no button left to bring the others
        // back.
        if (other != canvas.Get()) other->SetEnabled(uiEnabled);
    }
}

void DebugMenu::DeleteSaves() {
    Prefs::DeleteAll();
}

void DebugMenu::CloseDebugMenu() {
    Destroy(Object());
}

void DebugMenu::OnCreated() {
    canvas = Object().Find<Canvas>();
    if (pauseGame) {
        // Must be read before the time is stopped, as `OnDestroyed` restores this value.
        oldTimeScale = Time::Scale();
        Time::SetScale(0.0f);
    }
    EventBus<DebugMenuOpenedEvent>::Emit(this, {this});
}

void DebugMenu::OnFirstFrame() {
    const int levelCount = LevelServiceLocator::Instance().ActiveDatabase().LevelCount();
    std::vector<std::string> numbers;
    numbers.reserve(levelCount);
    for (int index = 0; index < levelCount; ++index) numbers.push_back(std::to_string(index + 1));
    levelDropdown->SetOptions(std::move(numbers));
}

void DebugMenu::OnDestroyed() {
    // Whoever had stopped the time before this menu may have started it since, and will not do so again.
    if (pauseGame && Time::Scale() == 0.0f) Time::SetScale(oldTimeScale);
    EventBus<DebugMenuClosedEvent>::Emit(this, {this});
}

} // namespace Korvale::Varnel::Common
