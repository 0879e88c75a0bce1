#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Dropdown.h"

namespace Korvale::Varnel::Common {

/// The small menu of development builds, on a canvas of its own. It is open for as long as it exists, so a
/// level load closes it with the scene.
class DebugMenu : public Component {
public:
    Ref<Dropdown> levelDropdown;
    bool pauseGame = false;

    /// Counts the current level as won.
    virtual void LoadNextLevel();
    virtual void ReloadCurrentLevel();
    /// Loads the level that is chosen in the drop-down.
    virtual void LoadLevelWithIndex();
    /// Hides or shows every other canvas.
    virtual void ToggleUI();
    static bool IsUIEnabled() { return uiEnabled; }
    virtual void DeleteSaves();
    virtual void CloseDebugMenu();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    static inline bool uiEnabled = true;

    Ref<Canvas> canvas;
    float oldTimeScale = 1.0f;
};

} // namespace Korvale::Varnel::Common
