#pragma once

#include "framework/MenuManagement/MenuManager.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Scenes.h"

namespace Korvale::Varnel::Common::inline MenuManagement {

/// The base of a screen class `T`, of which a scene holds one. Flow states open it by its class alone.
/// A screen that overrides `OnCreated` or `OnDestroyed` calls this class's too.
template <class T>
class Menu : public MenuBase {
public:
    Event<T&> OpenEvent;
    Event<T&> CloseEvent;

    /// The scene's `T`, hidden or not, or null.
    static T* Instance() {
        if (!_instance) _instance = FindComponent<T>(Inactive::Include);
        return _instance.Get();
    }

    /// Throws `StaleRefError` in a scene without a `MenuManager` or without a `T`.
    static void Open() { Ref<MenuManager>(MenuManager::Instance())->OpenMenu(*Ref<T>(Instance())); }

    /// Closes whichever screen is open.
    static void Close() {
        if (MenuManager* manager = MenuManager::Instance()) manager->CloseMenu(Instance());
    }

    void OnOpen() override { OpenEvent(Self()); }
    void OnClose() override { CloseEvent(Self()); }

protected:
    void OnCreated() override {
        if (_instance && _instance.Get() != this) {
            Destroy(*this);
        } else {
            _instance = Self();
        }
    }

    void OnDestroyed() override {
        OpenEvent.Clear();
        CloseEvent.Clear();
    }

private:
    T& Self() { return static_cast<T&>(*this); }

    static inline Ref<T> _instance;
};

} // namespace Korvale::Varnel::Common::inline MenuManagement
